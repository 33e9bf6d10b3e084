#include "sdlsoundplayer.h"

#include "sdlaudiooutput.h"
#include "sdlhints.h"
#include "sdllibrary.h"
#include "wavedecoder.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

// What the window thread and the worker pass each other.
struct SoundHandover {
    std::mutex mutex;
    std::condition_variable wake;  // the worker: a sound, or the stop
    std::condition_variable ended; // stop(): the worker is done
    // The image still to start; a newer one replaces it unplayed.
    std::optional<QByteArray> pending;
    bool stopping = false;
    bool done = false;
};

namespace {

// A player nobody stopped waits this long for its worker when it goes:
// time for closing a device, which waits for the server's next request for
// data (over a second from a null sink).
constexpr std::chrono::seconds kDestructionPatience(5);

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

bool waitForFirstSound(SoundHandover& handover)
{
    std::unique_lock<std::mutex> lock(handover.mutex);
    handover.wake.wait(lock, [&handover] { return handover.stopping || handover.pending; });
    return !handover.stopping;
}

void playSounds(SoundHandover& handover, const SdlLibrary& sdl)
{
    SdlAudioOutput output(sdl); // declared first: released after the lock, at the end
    std::unique_lock<std::mutex> lock(handover.mutex);
    while (!handover.stopping) {
        if (handover.pending) {
            const QByteArray image = *std::exchange(handover.pending, std::nullopt);
            lock.unlock();
            output.start(decodeWave(sdl, image));
            lock.lock();
        } else if (!output.isOpen()) {
            handover.wake.wait(lock);
        } else if (handover.wake.wait_until(lock, output.releaseDue()) == std::cv_status::timeout) {
            lock.unlock();
            output.releaseIfDrained();
            lock.lock();
        }
    }
}

void run(SoundHandover& handover, const SdlLibraryFiles& files)
{
    if (!waitForFirstSound(handover))
        return;
    const std::optional<SdlLibrary> sdl = SdlLibrary::load(files);
    // Without the libraries the worker is done: play() only ever replaces
    // the one image it hands over, which nobody plays.
    if (!sdl)
        return;
    prepare(*sdl);
    playSounds(handover, *sdl);
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer(SdlLibraryFiles files) : handover_(std::make_shared<SoundHandover>())
{
    clearSdlEnvironment();
    // The worker owns everything it reads, the library names too: one left
    // running after the player has gone reaches nothing that is freed.
    worker_ = std::thread([handover = handover_, sdlFile = std::string(files.sdl),
                           alsaFile = std::string(files.alsa)] {
        run(*handover, SdlLibraryFiles{sdlFile.c_str(), alsaFile.c_str()});
        const std::lock_guard<std::mutex> lock(handover->mutex);
        handover->done = true;
        handover->ended.notify_all();
    });
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (worker_.joinable() && !stop(kDestructionPatience))
        worker_.detach();
}

void SdlSoundPlayer::play(const QByteArray& waveImage)
{
    {
        // A shallow copy: the caller may replace its buffer at once, and the
        // shared bytes live on until the worker has converted them.
        const std::lock_guard<std::mutex> lock(handover_->mutex);
        handover_->pending = waveImage;
    }
    handover_->wake.notify_one();
}

bool SdlSoundPlayer::stop(std::chrono::milliseconds patience)
{
    std::unique_lock<std::mutex> lock(handover_->mutex);
    handover_->stopping = true;
    handover_->wake.notify_one();
    const bool ended =
        handover_->ended.wait_for(lock, patience, [this] { return handover_->done; });
    lock.unlock();
    if (ended && worker_.joinable())
        worker_.join();
    return ended;
}
