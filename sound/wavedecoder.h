#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

struct SdlLibrary;

// The one format the sound device is opened in: mono, signed 16-bit samples.
constexpr int kPlaybackRate = 22050;

// Reads a complete wave image (RIFF form, any trailing bytes after it) and
// converts its samples to the playback format. A truncated, malformed or
// unsupported image gives no samples.
std::vector<qint16> decodeWave(const SdlLibrary& sdl, const QByteArray& waveImage);
