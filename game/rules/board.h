#pragma once

#include <array>
#include <cstdint>

// The 9 x 9 board: boxes numbered 1 to 81 row by row from the top left.
namespace board {

constexpr int Side = 9;
constexpr int BoxCount = Side * Side;

// Cell and letter codes.
enum Code : std::int16_t { Empty = 0, S = 1, O = 2 };

constexpr int rowOf(int box)
{
    return (box - 1) / Side + 1;
}
constexpr int columnOf(int box)
{
    return (box - 1) % Side + 1;
}
constexpr bool isBox(int box)
{
    return box >= 1 && box <= BoxCount;
}

// Stored geometry of the boxes, in twips.
constexpr int FirstLeft = 160;
constexpr int FirstTop = 130;
constexpr int Pitch = 575;
constexpr int BoxSize = 525;

// Cell codes of boxes 1 to 81; index 0 does not exist.
class Cells {
public:
    std::int16_t operator[](int box) const { return codes_[static_cast<std::size_t>(box - 1)]; }
    std::int16_t& operator[](int box) { return codes_[static_cast<std::size_t>(box - 1)]; }
    bool full() const;
    void clear() { codes_.fill(Empty); }

private:
    std::array<std::int16_t, BoxCount> codes_{};
};

} // namespace board
