// The computer opponent's move.
#include "form1.h"

#include "computer.h"
#include "module1.h"

void Form1::Timer2_Timer()
{
    Computer_move();
}

void Form1::Computer_move()
{
    Timer2.stop();
    if (Sound)
        Module1::Play_sound(2);
    // No move when there is no letter to repeat: a placement never gets letter 0.
    if (const std::optional<computer::Move> move = computer::choose(Board, Lastcell, *random))
        Put_letter(move->box, move->letter);
}
