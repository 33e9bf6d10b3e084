#pragma once

#include "soundplayer.h"

#include <QFile>
#include <QList>

#include <functional>

// Stands in for the sound device: records which of the game's sounds each
// image handed over is (1 defeat, 2 click, 3 end; 0 for anything else), and
// can run a hook while a sound starts.
class SoundRecorder final : public SoundPlayer {
  public:
    void play(const QByteArray& waveImage) override
    {
        ids.append(idOf(waveImage));
        if (onPlay)
            onPlay();
    }

    QList<int> ids;
    std::function<void()> onPlay;

  private:
    static int idOf(const QByteArray& image)
    {
        static const char* const files[] = {":/sounds/Sound_defeat.wav", ":/sounds/Sound_click.wav",
                                            ":/sounds/Sound_end.wav"};
        for (int id = 1; id <= 3; ++id) {
            QFile file(QString::fromLatin1(files[id - 1]));
            if (file.open(QIODevice::ReadOnly) && file.readAll() == image)
                return id;
        }
        return 0;
    }
};
