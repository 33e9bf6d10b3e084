// The game clock.
#include "form1.h"

#include "gameclock.h"
#include "labelcontrol.h"

// Advances one second with carries, then shows the time as hh:mm:ss.
void Form1::Timer1_Timer()
{
    gameclock::tick(Hours, Minutes, Seconds);
    timelbl->setCaption(gameclock::text(Hours, Minutes, Seconds));
}
