#pragma once

#include "board.h"
#include "indexed.h"

#include <cstdint>

// What happens at the end of a move: the game ends, or the turn is settled.
namespace moveend {

using Scores = Indexed<std::int16_t, 1, 3>; // by player index: 1, 2, 3 (the computer)

constexpr int Computer = 3;

struct Outcome {
    bool gameOver = false;
    int result = 0;  // when gameOver: 0 a draw, else the winner's player index
    int giliran = 1; // when the game goes on: the side to move next
    bool startComputerTimer = false;
};

// The side to move after a move that scored nothing (mode 1: players 1 and 2,
// mode 2: player 1 and the computer; a side the mode does not name hands back to player 1).
int passTurn(int mode, int giliran);

// Target first (lowest player index wins), then a full board (the mode's two
// scores compared), then the turn: kept after a scoring move, passed otherwise.
Outcome endOfMove(const board::Cells& cells, const Scores& scores, int target, int mode,
                  int giliran, bool scored);

} // namespace moveend
