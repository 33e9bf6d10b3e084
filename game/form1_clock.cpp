// The game clock.
#include "form1.h"

void Form1::Timer1_Timer() {}
