#include "computer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace computer {

namespace {

// One sweep: start boxes x0, x0 + startStep, ...; from the i-th start (i from 0)
// it visits 7 triples when `fixedLength`, else i + 1 (the diagonals grow).
struct Sweep {
    int step;
    int firstStart;
    int startStep;
    int starts;
    bool fixedLength;
};

constexpr Sweep Sweeps[] = {
    {1, 1, 9, 9, true},     // rows, column 1 top to bottom
    {10, 55, -9, 7, false}, // down-right, column 1 from row 7 up to row 1
    {10, 7, -1, 6, false},  // down-right, row 1 from column 7 back to column 2
    {8, 3, 1, 7, false},    // down-left, row 1 from column 3 to column 9
    {8, 63, -9, 6, false},  // down-left, column 9 from row 7 up to row 2
    {9, 1, 1, 9, true},     // columns, row 1 left to right
};

std::vector<Triple> buildSweepOrder()
{
    std::vector<Triple> order;
    for (const Sweep& sweep : Sweeps) {
        for (int i = 0; i < sweep.starts; ++i) {
            const int x = sweep.firstStart + i * sweep.startStep;
            const int count = sweep.fixedLength ? 7 : i + 1;
            for (int j = 0; j < count; ++j)
                order.push_back({x + j * sweep.step, sweep.step});
        }
    }
    return order;
}

// The one placement that turns this triple into S-O-S, if there is one.
std::optional<Move> completionOf(const board::Cells& cells, const Triple& t)
{
    const int first = t.first;
    const int middle = t.first + t.step;
    const int last = t.first + 2 * t.step;
    const int a = cells[first];
    const int b = cells[middle];
    const int c = cells[last];
    if (a == board::S && b == board::Empty && c == board::S)
        return Move{middle, board::O};
    if (a == board::S && b == board::O && c == board::Empty)
        return Move{last, board::S};
    if (a == board::Empty && b == board::O && c == board::S)
        return Move{first, board::S};
    return std::nullopt;
}

// floor(r * 81), kept within 0..80 whatever the source gives.
int drawBoxIndex(RandomSource& random)
{
    const int n = static_cast<int>(std::floor(random.next() * board::BoxCount));
    return std::clamp(n, 0, board::BoxCount - 1);
}

int randomEmptyBox(const board::Cells& cells, RandomSource& random)
{
    random.reseedFromClock();
    int n = std::max(drawBoxIndex(random), 1);
    while (cells[n] != board::Empty)
        n = drawBoxIndex(random) + 1;
    return n;
}

} // namespace

void ClockSeededRandom::reseedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    state_ = static_cast<unsigned long long>(now.count());
}

// splitmix64: one step of the state, top 53 bits as a fraction of 1.
double ClockSeededRandom::next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    unsigned long long z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

const std::vector<Triple>& sweepOrder()
{
    static const std::vector<Triple> order = buildSweepOrder();
    return order;
}

std::optional<Move> completingMove(const board::Cells& cells)
{
    for (const Triple& triple : sweepOrder())
        if (const std::optional<Move> move = completionOf(cells, triple))
            return move;
    return std::nullopt;
}

std::vector<int> neighbourOrder(int lastcell)
{
    std::vector<int> boxes;
    for (const int rowStart : {lastcell - 10, lastcell - 1, lastcell + 8}) {
        for (int n = rowStart; n < rowStart + 3; ++n)
            if (n != lastcell && board::isBox(n))
                boxes.push_back(n);
    }
    return boxes;
}

std::optional<Move> choose(const board::Cells& cells, int lastcell, RandomSource& random)
{
    if (const std::optional<Move> move = completingMove(cells))
        return move;
    // Without a letter to repeat, or without an empty box, there is nothing to place.
    if (!board::isBox(lastcell) || cells[lastcell] == board::Empty || cells.full())
        return std::nullopt;
    const int letter = cells[lastcell];
    for (const int n : neighbourOrder(lastcell))
        if (cells[n] == board::Empty)
            return Move{n, letter};
    return Move{randomEmptyBox(cells, random), letter};
}

} // namespace computer
