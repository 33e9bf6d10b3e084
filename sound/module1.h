#pragma once

#include <QByteArray>

class SoundPlayer;

namespace Module1 {

// The wave image of the sound started last.
extern QByteArray Soundbuf;

// Starts sound `id` (1 defeat, 2 click, 3 end) and returns at once, after
// letting waiting repaints and timer ticks run; user input waits until the
// caller's move is complete.
void Play_sound(int id);

// The player Play_sound hands its images to: the program installs the sound
// device's, tests their own. With none installed sounds are skipped.
void setPlayer(SoundPlayer* player);

} // namespace Module1
