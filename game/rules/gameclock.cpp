#include "gameclock.h"

#include <limits>

namespace gameclock {

void tick(std::int16_t& hours, std::int16_t& minutes, std::int16_t& seconds)
{
    // The hours counter is 16 bits wide: after 32767:59:59 the clock stops
    // rather than wrapping to a negative time.
    if (hours == std::numeric_limits<std::int16_t>::max() && minutes == 59 && seconds == 59)
        return;
    ++seconds;
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes = 0;
        ++hours;
    }
}

QString text(int hours, int minutes, int seconds)
{
    return QString::asprintf("%02d:%02d:%02d", hours, minutes, seconds);
}

} // namespace gameclock
