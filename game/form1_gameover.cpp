// The end of a game and the result window.
#include "form1.h"

void Form1::Game_over(int result)
{
    Gamesselesai = -1;
    Timer1.stop();
    (void)result;
}
