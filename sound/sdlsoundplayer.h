#pragma once

#include "sdllibraryfiles.h"
#include "soundplayer.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct SdlLibrary;

// The game's player over SDL2 audio. Every call into SDL happens on one
// worker thread: opening the device can block for as long as the sound
// server takes to answer (far longer than a frozen window may), so play()
// only hands the image over and returns. The worker loads SDL at the first
// sound; without it (or libasound) the game plays silently.
class SdlSoundPlayer : public SoundPlayer {
public:
    explicit SdlSoundPlayer(SdlLibraryFiles files = {});
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const QByteArray& waveImage) override;

private:
    void run();
    bool waitForFirstSound();
    void playSounds(const SdlLibrary& sdl);

    const SdlLibraryFiles files_;

    std::mutex mutex_;
    std::condition_variable wake_;
    // The image still to start; a newer one replaces it unplayed.
    std::optional<QByteArray> pending_;
    bool stopping_ = false;
    std::thread worker_;
};
