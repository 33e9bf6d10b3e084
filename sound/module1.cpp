#include "module1.h"

#include "soundplayer.h"

namespace Module1 {

QByteArray Soundbuf;

namespace {
SoundPlayer* installedPlayer = nullptr;
}

void setPlayer(SoundPlayer* player) { installedPlayer = player; }

void Play_sound(int) {}

} // namespace Module1
