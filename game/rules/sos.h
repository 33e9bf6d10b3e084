#pragma once

#include "board.h"

#include <vector>

// Finding the S-O-S runs that one placed letter completes.
namespace sos {

// Three boxes first, first + step, first + 2 * step; the line runs from the
// centre of the first to the centre of the last.
struct Run {
    int first;
    int step;
    int last() const { return first + 2 * step; }
    bool operator==(const Run& other) const { return first == other.first && step == other.step; }
};

// Which directions would leave the board for a letter at this box.
struct EdgeFlags {
    bool rightBlocked;
    bool leftBlocked;
    bool upBlocked;
    bool downBlocked;
};

EdgeFlags edgeFlags(int box, int letter);

// The runs a letter at this box could complete, in the order they are examined.
std::vector<Run> candidateRuns(int box, int letter);

// True when the three boxes of the run hold S, O, S.
bool readsSos(const board::Cells& cells, const Run& run);

// The runs the letter just placed at `box` completes, in the order they are
// lined through and scored. The board already holds the letter.
std::vector<Run> completedRuns(const board::Cells& cells, int box, int letter);

} // namespace sos
