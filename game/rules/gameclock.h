#pragma once

#include <QString>

#include <cstdint>

// The game clock: one tick is one second of playing time.
namespace gameclock {

// Adds one second to the three counters, carrying into minutes and hours.
void tick(std::int16_t& hours, std::int16_t& minutes, std::int16_t& seconds);

// "hh:mm:ss", each field at least two digits; hours grow beyond two.
QString text(int hours, int minutes, int seconds);

} // namespace gameclock
