// The computer opponent's move.
#include "form1.h"

void Form1::Timer2_Timer() { Computer_move(); }

void Form1::Computer_move() { Timer2.stop(); }
