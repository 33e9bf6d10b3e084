#pragma once

#include <QtGlobal>

#include <chrono>
#include <vector>

struct SdlLibrary;

// The sound device, open only while a sound plays and a little after: an
// open device streams silence all the time, so an idle game lets it go.
// A device lost with its sound server is closed before the next sound,
// which opens a fresh one. Everything here may block for as long as the
// sound server takes to answer, so only the player's worker thread uses it.
class SdlAudioOutput {
public:
    using Clock = std::chrono::steady_clock;

    explicit SdlAudioOutput(const SdlLibrary& sdl) : sdl_(sdl) {}
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Cuts whatever is playing and starts `samples` (playback format) from
    // the beginning; no samples only cuts. Without a device, nothing plays.
    void start(const std::vector<qint16>& samples);

    bool isOpen() const { return device_ != 0; }
    // When the open device should be looked at again for release.
    Clock::time_point releaseDue() const { return releaseDue_; }
    // Lets the device go once it has played everything or has been lost,
    // else waits longer.
    void releaseIfDrained();

private:
    bool open();
    bool lost() const;
    void close();
    void planRelease(quint32 bytesQueued);

    const SdlLibrary& sdl_;
    quint32 device_ = 0;
    Clock::time_point releaseDue_;
};
