#include "sdlsoundplayer.h"

#include "sdlaudiooutput.h"
#include "sdlhints.h"
#include "wavedecoder.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <utility>

namespace {

// With no sound server and no card, libasound reports every failed attempt
// on stderr; the game plays silently instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

SdlSoundPlayer::SdlSoundPlayer()
{
    pinSdlHints();
    worker_ = std::thread([this] { run(); });
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SdlSoundPlayer::play(const QByteArray& waveImage)
{
    {
        // A shallow copy: the caller may replace its buffer at once, and the
        // shared bytes live on until the worker has converted them.
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_ = waveImage;
    }
    wake_.notify_one();
}

void SdlSoundPlayer::run()
{
    snd_lib_error_set_handler(&ignoreAlsaError);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zanter");
    SdlAudioOutput output; // declared first: released after the lock, at the end
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (pending_) {
            const QByteArray image = *std::exchange(pending_, std::nullopt);
            lock.unlock();
            output.start(decodeWave(image));
            lock.lock();
        } else if (!output.isOpen()) {
            wake_.wait(lock);
        } else if (wake_.wait_until(lock, output.releaseDue()) == std::cv_status::timeout) {
            lock.unlock();
            output.releaseIfDrained();
            lock.lock();
        }
    }
}
