/*
 * Turns a wave image in memory into mono signed 16-bit samples at kPlaybackRate. decodeWave lets
 * SDL parse the image, and toPlaybackFormat then checks the header, converts the samples with SDL
 * and copies them out; any failure gives an empty vector.
 */
#include "wavedecoder.h"

#include "sdlhints.h"
#include "sdllibrary.h"

#include <cstring>
#include <limits>
#include <memory>

namespace {

// Far beyond any sound of the game; keeps a lying header (a rate of a few
// hertz, say) from turning a small image into gigabytes of samples.
constexpr qint64 kMaxPlaybackFrames = qint64(kPlaybackRate) * 60;

bool plausible(const SDL_AudioSpec& spec, Uint32 length)
{
    if (spec.channels < 1 || spec.channels > 8 || spec.freq < 1000 || spec.freq > 384000)
        return false;
    const qint64 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    // This estimates the frames after resampling, dividing before multiplying: 44100 bytes of
    // 16-bit stereo at 11025 Hz are 11025 frames, which become 22050 at playback, well under the
    // limit of 1323000.
    return qint64(length) / frameBytes * kPlaybackRate / spec.freq <= kMaxPlaybackFrames;
}

std::vector<qint16> toPlaybackFormat(const SdlLibrary& sdl, const SDL_AudioSpec& spec,
                                     const Uint8* data, Uint32 length)
{
    SDL_AudioCVT cvt;
    if (!plausible(spec, length) ||
        sdl.SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1,
                              kPlaybackRate) < 0)
        return {};
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    // Drops a trailing partial frame so the length is whole frames: 1001 bytes of 16-bit mono
    // become 1000.
    length -= length % frameBytes;
    // len_mult sizes the buffer for the conversion's largest intermediate result, because the
    // conversion works in place.
    std::vector<Uint8> work(size_t(length) * size_t(cvt.len_mult));
    std::memcpy(work.data(), data, length);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (sdl.SDL_ConvertAudio(&cvt) != 0)
        return {};
    std::vector<qint16> samples(size_t(cvt.len_cvt) / sizeof(qint16));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(qint16));
    return samples;
}

} // namespace

std::vector<qint16> decodeWave(const SdlLibrary& sdl, const QByteArray& waveImage)
{
    pinSdlHints(sdl);
    // The upper bound keeps the int length given to SDL_RWFromConstMem from overflowing.
    if (waveImage.isEmpty() || waveImage.size() > std::numeric_limits<int>::max())
        return {};
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = sdl.SDL_RWFromConstMem(waveImage.constData(), int(waveImage.size()));
    if (source == nullptr || sdl.SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length) == nullptr)
        return {};
    // SDL_FreeWAV releases the parsed buffer on every return from here on.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, sdl.SDL_FreeWAV);
    return toPlaybackFormat(sdl, spec, buffer, length);
}
