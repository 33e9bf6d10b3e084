#pragma once

#include "sdllibraryfiles.h"
#include "soundplayer.h"

#include <chrono>
#include <memory>
#include <thread>

struct SoundHandover;

// The game's player over SDL2 audio. Every call into SDL happens on one
// worker thread: opening the device can block for as long as the sound
// server takes to answer (far longer than a frozen window may), so play()
// only hands the image over and returns. The worker loads SDL at the first
// sound; without it (or libasound) the game plays silently.
class SdlSoundPlayer : public SoundPlayer {
public:
    explicit SdlSoundPlayer(SdlLibraryFiles files = {});
    // Stops the worker if nobody has, waiting a few seconds at most; one
    // still inside the audio library then is left to run on its own.
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const QByteArray& waveImage) override;

    // Asks the worker to end and waits for it, `patience` at most. True once
    // it has ended (and is joined); false while a sound server that does not
    // answer holds it inside the audio library. Such a worker touches
    // nothing of the player's, but the library's own exit-time clean-up would
    // run under its feet: a program that gets false should end without it.
    // May be called again to wait longer.
    bool stop(std::chrono::milliseconds patience);

private:
    // Shared with the worker, which keeps it alive for as long as it runs.
    std::shared_ptr<SoundHandover> handover_;
    std::thread worker_;
};
