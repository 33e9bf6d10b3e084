// Placing a letter and the line check that follows every placement.
#include "form1.h"

#include "drawingsurface.h"
#include "labelcontrol.h"
#include "module1.h"
#include "sos.h"

void Form1::box_MouseUp(int index, int button)
{
    // Clicks count only during a game, on the human's turn and on an empty box.
    if (Gamesselesai || Giliran == moveend::Computer || Board[index] != board::Empty)
        return;
    if (button != 1 && button != 2)
        return;
    // Button 1 places S and button 2 places O, matching the cell codes.
    const int letter = button;
    Board[index] = static_cast<std::int16_t>(letter);
    showLetter(index, letter);
    // The computer's choice repeats this letter next to this box.
    Lastcell = static_cast<std::int16_t>(index);
    if (Sound)
        Module1::Play_sound(2);
    Check_lines(index, letter);
}

void Form1::Put_letter(int c, int l)
{
    // Unlike a click, there is no turn test or sound here; Computer_move plays its own first.
    if (Gamesselesai || Board[c] != board::Empty)
        return;
    Board[c] = static_cast<std::int16_t>(l);
    showLetter(c, l);
    Lastcell = static_cast<std::int16_t>(c);
    Check_lines(c, l);
}

void Form1::Check_lines(int c, int l)
{
    bool scored = false;
    for (const sos::Run& run : sos::completedRuns(Board, c, l)) {
        surface->drawLine(boxCentre(run.first), boxCentre(run.last()));
        Score[Giliran] = static_cast<std::int16_t>(Score[Giliran] + 1);
        // The computer's score shows in player 2's label.
        Scorelbl[Giliran == moveend::Computer ? 2 : Giliran]->setCaption(
            QString::number(Score[Giliran]));
        scored = true;
    }
    const moveend::Outcome outcome =
        moveend::endOfMove(Board, Score, Target, Mode, Giliran, scored);
    // A reached target or a full board ends the game before the turn changes.
    if (outcome.gameOver) {
        Game_over(outcome.result);
        return;
    }
    // A scoring move keeps the turn; otherwise it passes.
    Giliran = static_cast<std::int16_t>(outcome.giliran);
    giliranlbl->setCaption(Nama[Giliran]);
    if (outcome.startComputerTimer)
        Timer2.start();
}
