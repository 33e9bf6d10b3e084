#include "sdlsoundplayer.h"

#include "sdlaudiooutput.h"
#include "sdlhints.h"
#include "sdllibrary.h"
#include "wavedecoder.h"

#include <utility>

namespace {

// With no sound server and no card, libasound reports every failed attempt
// on stderr; the game plays silently instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Before anything initialises SDL's audio: the hints are read then, and
// the audio driver opens ALSA.
void prepare(const SdlLibrary& sdl)
{
    pinSdlHints(sdl);
    sdl.snd_lib_error_set_handler(&ignoreAlsaError);
    sdl.SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zanter");
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer(SdlLibraryFiles files) : files_(files)
{
    clearSdlEnvironment();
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
    if (!waitForFirstSound())
        return;
    const std::optional<SdlLibrary> sdl = SdlLibrary::load(files_);
    // Without the libraries the worker is done: play() only ever replaces
    // the one image it hands over, which nobody plays.
    if (!sdl)
        return;
    prepare(*sdl);
    playSounds(*sdl);
}

bool SdlSoundPlayer::waitForFirstSound()
{
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
    return !stopping_;
}

void SdlSoundPlayer::playSounds(const SdlLibrary& sdl)
{
    SdlAudioOutput output(sdl); // declared first: released after the lock, at the end
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (pending_) {
            const QByteArray image = *std::exchange(pending_, std::nullopt);
            lock.unlock();
            output.start(decodeWave(sdl, image));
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
