#pragma once

#include <QByteArray>

// Plays one wave image from memory, in the background: play() returns at
// once, a new image cuts the one playing, and an image that cannot be
// played plays nothing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray& waveImage) = 0;
};
