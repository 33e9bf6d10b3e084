#pragma once

#include "board.h"

#include <optional>
#include <vector>

// The computer opponent's choice of box and letter.
namespace computer {

// Three boxes first, first + step, first + 2 * step (step 1, 8, 9 or 10).
struct Triple {
    int first;
    int step;
    bool operator==(const Triple& other) const
    {
        return first == other.first && step == other.step;
    }
};

struct Move {
    int box;
    int letter;
    bool operator==(const Move& other) const { return box == other.box && letter == other.letter; }
};

// Gives numbers r with 0 <= r < 1; reseeded from the clock whenever the
// random fallback begins. Tests inject their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double next() = 0;
};

// The program's generator.
class ClockSeededRandom final : public RandomSource {
public:
    void reseedFromClock() override;
    double next() override;

private:
    unsigned long long state_ = 0;
};

// All 224 triples in the order of the six sweeps.
const std::vector<Triple>& sweepOrder();

// The first triple in sweep order that one placement turns into S-O-S.
std::optional<Move> completingMove(const board::Cells& cells);

// The box numbers tried around `lastcell`, in order, those outside 1..81 left out
// (no column test: the ends of neighbouring rows are tried too).
std::vector<int> neighbourOrder(int lastcell);

// The whole choice: completing move, else the last letter next to the last
// box, else the last letter in a random empty box. Without a completing move
// it is empty when there is no letter to repeat (`lastcell` is 0 or its box is
// empty, as after a new game), so no move is made with letter 0, and when no
// box is empty.
std::optional<Move> choose(const board::Cells& cells, int lastcell, RandomSource& random);

} // namespace computer
