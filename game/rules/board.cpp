/*
 * Answers whether every box of the board holds a letter.
 */
#include "board.h"

#include <algorithm>

namespace board {

bool Cells::full() const
{
    return std::none_of(codes_.begin(), codes_.end(), [](std::int16_t c) { return c == Empty; });
}

} // namespace board
