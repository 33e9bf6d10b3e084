#include "sos.h"

namespace sos {

namespace {

// A run through the placed box: its step, and which borders must be open for it.
struct Candidate {
    int step;
    bool up;
    bool down;
    bool left;
    bool right;
};

// An S stands at one end of its run, so the run starts at the S.
constexpr Candidate SCandidates[] = {
    {-10, true, false, true, false}, {-9, true, false, false, false},
    {-8, true, false, false, true},  {+8, false, true, true, false},
    {+9, false, true, false, false}, {+10, false, true, false, true},
    {-1, false, false, true, false}, {+1, false, false, false, true},
};

// An O stands in the middle, so the run starts one step behind it.
constexpr Candidate OCandidates[] = {
    {-10, true, true, true, true},
    {-9, true, true, false, false},
    {-8, true, true, true, true},
    {+1, false, false, true, true},
};

bool open(const Candidate& candidate, const EdgeFlags& flags)
{
    return !(candidate.up && flags.upBlocked) && !(candidate.down && flags.downBlocked) &&
           !(candidate.left && flags.leftBlocked) && !(candidate.right && flags.rightBlocked);
}

} // namespace

EdgeFlags edgeFlags(int box, int letter)
{
    const int col = box % board::Side; // 0 stands for column 9
    if (letter == board::S) {
        return {col == 8 || col == 0, col == 1 || col == 2, box >= 1 && box <= 18,
                box >= 64 && box <= 81};
    }
    return {col == 0, col == 1, box >= 1 && box <= 9, box >= 73 && box <= 81};
}

std::vector<Run> candidateRuns(int box, int letter)
{
    const EdgeFlags flags = edgeFlags(box, letter);
    std::vector<Run> runs;
    if (letter == board::S) {
        for (const Candidate& candidate : SCandidates)
            if (open(candidate, flags))
                runs.push_back({box, candidate.step});
    } else {
        for (const Candidate& candidate : OCandidates)
            if (open(candidate, flags))
                runs.push_back({box - candidate.step, candidate.step});
    }
    return runs;
}

bool readsSos(const board::Cells& cells, const Run& run)
{
    return cells[run.first] == board::S && cells[run.first + run.step] == board::O &&
           cells[run.last()] == board::S;
}

std::vector<Run> completedRuns(const board::Cells& cells, int box, int letter)
{
    std::vector<Run> runs;
    for (const Run& run : candidateRuns(box, letter))
        if (readsSos(cells, run))
            runs.push_back(run);
    return runs;
}

} // namespace sos
