#pragma once

#include "module1.h"
#include "resourceloader.h"
#include "soundplayer.h"

#include <QByteArrayList>
#include <QList>

// Stands in for the sound device in tests: for as long as it lives it is
// Module1's player, and it records every wave image it is handed.
// Link zanter_sound and zanter_assets; include tests/sound.
class FakePlayer : public SoundPlayer {
public:
    FakePlayer() { Module1::setPlayer(this); }
    ~FakePlayer() override { Module1::setPlayer(nullptr); }
    FakePlayer(const FakePlayer&) = delete;
    FakePlayer& operator=(const FakePlayer&) = delete;

    void play(const QByteArray& waveImage) override { images.append(waveImage); }

    // The sound id of each image played, in order: 1 defeat, 2 click, 3 end,
    // 0 for bytes that are none of the game's sounds.
    QList<int> ids() const
    {
        QList<int> result;
        for (const QByteArray& image : images)
            result.append(idOf(image));
        return result;
    }

    static int idOf(const QByteArray& image)
    {
        for (int id = 1; id <= 3; ++id) {
            if (loadCustomResource(u"SOUNDS", id) == image)
                return id;
        }
        return 0;
    }

    QByteArrayList images;
};
