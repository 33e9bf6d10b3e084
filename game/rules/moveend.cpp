#include "moveend.h"

namespace moveend {

namespace {

// The side that plays against player 1 in this mode.
int opponentOf(int mode)
{
    return mode == 2 ? Computer : 2;
}

// The lowest player index whose score has reached the target, 0 when none has.
int targetWinner(const Scores& scores, int target)
{
    if (target <= 0)
        return 0;
    for (int k = 1; k <= 3; ++k)
        if (scores[k] >= target)
            return k;
    return 0;
}

// Only the two sides of the current mode count at a full board.
int fullBoardResult(const Scores& scores, int mode)
{
    const int other = opponentOf(mode);
    if (scores[1] > scores[other])
        return 1;
    if (scores[other] > scores[1])
        return other;
    return 0;
}

} // namespace

int passTurn(int mode, int giliran)
{
    return giliran == 1 ? opponentOf(mode) : 1;
}

Outcome endOfMove(const board::Cells& cells, const Scores& scores, int target, int mode,
                  int giliran, bool scored)
{
    Outcome outcome;
    if (const int winner = targetWinner(scores, target); winner != 0) {
        outcome.gameOver = true;
        outcome.result = winner;
        return outcome;
    }
    if (cells.full()) {
        outcome.gameOver = true;
        outcome.result = fullBoardResult(scores, mode);
        return outcome;
    }
    outcome.giliran = scored ? giliran : passTurn(mode, giliran);
    outcome.startComputerTimer = outcome.giliran == Computer;
    return outcome;
}

} // namespace moveend
