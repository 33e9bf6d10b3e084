#include "sdlaudiooutput.h"

#include "sdllibrary.h"
#include "wavedecoder.h"

namespace {

// Kept open this long after the last sample, so the device has played its
// own buffers out and the next click of a running game finds it ready.
constexpr std::chrono::milliseconds kLinger(1500);

} // namespace

SdlAudioOutput::~SdlAudioOutput()
{
    close();
    if (sdl_.SDL_WasInit(SDL_INIT_AUDIO) != 0)
        sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::start(const std::vector<qint16>& samples)
{
    // Each sound keeps the device a little longer, so in a running game a
    // lost one would never be let go; every later sound would vanish into it.
    if (lost())
        close();
    if (device_ != 0)
        sdl_.SDL_ClearQueuedAudio(device_);
    if (samples.empty() || (device_ == 0 && !open()))
        return;
    const auto bytes = Uint32(samples.size() * sizeof(qint16));
    if (sdl_.SDL_QueueAudio(device_, samples.data(), bytes) == 0)
        sdl_.SDL_PauseAudioDevice(device_, 0);
    planRelease(bytes);
}

void SdlAudioOutput::releaseIfDrained()
{
    const Uint32 left = sdl_.SDL_GetQueuedAudioSize(device_);
    if (left == 0 || lost())
        close();
    else
        planRelease(left);
}

bool SdlAudioOutput::open()
{
    if (sdl_.SDL_WasInit(SDL_INIT_AUDIO) == 0 && sdl_.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kPlaybackRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    device_ = sdl_.SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        // SDL chose its audio driver when the subsystem came up, perhaps one
        // that can never reach a sound server started later. Shut down, the
        // next sound chooses afresh.
        sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return device_ != 0;
}

bool SdlAudioOutput::lost() const
{
    // SDL stops a device whose sound server has gone away, for good: it
    // neither plays nor pauses again.
    return device_ != 0 && sdl_.SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

void SdlAudioOutput::close()
{
    if (device_ != 0)
        sdl_.SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlAudioOutput::planRelease(quint32 bytesQueued)
{
    const auto playing = std::chrono::milliseconds(qint64(bytesQueued) / qint64(sizeof(qint16)) *
                                                   1000 / kPlaybackRate);
    releaseDue_ = Clock::now() + playing + kLinger;
}
