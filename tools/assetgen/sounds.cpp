#include "sounds.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

// Each sound is synthesised sample by sample as floats in -1..1 and then
// written as a complete RIFF/WAVE file with its own chunk layout.
namespace sounds {

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;
constexpr int kDefeatSamples = 44624;
constexpr int kClickSamples = 3511;
constexpr int kEndSamples = 38963;
// The end sound's stored "fact" value, 2^31: no sample count, players go by "data".
constexpr quint32 kEndFactValue = 2147483648u;

using Signal = std::vector<double>;

QByteArray le16(quint16 v)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

QByteArray le32(quint32 v)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// A chunk with its id, length and body; an odd body gets its pad byte.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2 != 0)
        c.append('\0');
    return c;
}

QByteArray fmtChunk(int bitsPerSample)
{
    const int blockAlign = bitsPerSample / 8;
    return chunk("fmt ", le16(1) + le16(1) + le32(kRate) + le32(quint32(kRate * blockAlign)) +
                             le16(quint16(blockAlign)) + le16(quint16(bitsPerSample)));
}

// "INFO" with one "ISFT" entry naming the writer: 48 bytes of list body.
QByteArray infoList()
{
    QByteArray software("Zanter asset generator");
    software.resize(36, '\0');
    return chunk("LIST", QByteArray("INFO") + chunk("ISFT", software));
}

QByteArray riff(const QByteArray& chunks)
{
    return QByteArray("RIFF") + le32(quint32(4 + chunks.size())) + QByteArray("WAVE") + chunks;
}

QByteArray pcm8(const Signal& s)
{
    QByteArray bytes(qsizetype(s.size()), '\0');
    for (size_t i = 0; i < s.size(); ++i)
        bytes[qsizetype(i)] =
            char(quint8(std::lround(128.0 + 127.0 * std::clamp(s[i], -1.0, 1.0))));
    return bytes;
}

QByteArray pcm16(const Signal& s)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(s.size() * 2));
    for (double v : s)
        bytes += le16(quint16(qint16(std::lround(32767.0 * std::clamp(v, -1.0, 1.0)))));
    return bytes;
}

// A brass-like tone: harmonics whose upper ones open up as the note swells.
double brass(double phase, double brightness)
{
    double v = 0.0;
    for (int k = 1; k <= 8; ++k)
        v += std::sin(k * phase) * std::pow(brightness, k - 1) / k;
    return v;
}

// Attack, hold and release shape of one note, 0..1.
double envelope(double t, double length, double attack, double release)
{
    if (t < 0.0 || t > length)
        return 0.0;
    return std::min({1.0, t / attack, (length - t) / release});
}

struct Note {
    double start;  // seconds
    double length; // seconds
    double hz;
    double glide; // semitones of fall over the note
    double gain;
};

// Adds one note with vibrato that deepens over its length.
void addNote(Signal& s, const Note& n, double vibratoHz)
{
    double phase = 0.0;
    const int first = int(n.start * kRate);
    const int count = int(n.length * kRate);
    for (int i = 0; i < count && first + i < int(s.size()); ++i) {
        const double t = double(i) / kRate;
        const double progress = t / n.length;
        const double vibrato = 1.0 + 0.012 * progress * std::sin(kTwoPi * vibratoHz * t);
        const double hz = n.hz * std::pow(2.0, -n.glide * progress / 12.0) * vibrato;
        phase += kTwoPi * hz / kRate;
        const double env = envelope(t, n.length, 0.03, 0.08);
        s[size_t(first + i)] += n.gain * env * brass(phase, 0.25 + 0.35 * env);
    }
}

Signal defeatSignal()
{
    // "Wah, wah, wah, waaah": three falling steps, then a long sinking note.
    Signal s(kDefeatSamples, 0.0);
    const Note notes[] = {{0.00, 0.40, 392.00, 0.3, 0.6},
                          {0.42, 0.40, 369.99, 0.3, 0.6},
                          {0.84, 0.40, 349.23, 0.3, 0.6},
                          {1.26, 0.76, 329.63, 1.5, 0.6}};
    for (const Note& n : notes)
        addNote(s, n, 5.0);
    return s;
}

Signal clickSignal()
{
    // A wood-block tick: a sharp noise burst over two quickly damped tones.
    Signal s(kClickSamples, 0.0);
    quint32 noise = 0x2545F491u;
    for (int i = 0; i < kClickSamples; ++i) {
        const double t = double(i) / kRate;
        noise = noise * 1664525u + 1013904223u;
        const double white = double(noise >> 8) / double(1u << 23) - 1.0;
        s[size_t(i)] = 0.4 * white * std::exp(-t / 0.0025) +
                       0.45 * std::sin(kTwoPi * 1850.0 * t) * std::exp(-t / 0.012) +
                       0.3 * std::sin(kTwoPi * 420.0 * t) * std::exp(-t / 0.03);
    }
    return s;
}

Signal endSignal()
{
    // A rising C major arpeggio that lands on a held, chorded top note.
    Signal s(kEndSamples, 0.0);
    const Note notes[] = {{0.00, 0.16, 523.25, 0.0, 0.45}, {0.15, 0.16, 659.26, 0.0, 0.45},
                          {0.30, 0.16, 783.99, 0.0, 0.45}, {0.45, 1.30, 1046.50, 0.0, 0.35},
                          {0.45, 1.30, 659.26, 0.0, 0.15}, {0.45, 1.30, 523.25, 0.0, 0.15}};
    for (const Note& n : notes)
        addNote(s, n, 6.0);
    return s;
}

} // namespace

QByteArray defeat()
{
    const QByteArray data = pcm8(defeatSignal());
    return riff(fmtChunk(8) + chunk("fact", le32(kDefeatSamples)) + chunk("data", data) +
                infoList());
}

QByteArray click()
{
    // The stored sound carries two zero bytes after its RIFF form.
    return riff(fmtChunk(16) + chunk("data", pcm16(clickSignal()))) + QByteArray(2, '\0');
}

QByteArray end()
{
    const QByteArray data = pcm8(endSignal());
    return riff(fmtChunk(8) + chunk("data", data) + infoList() +
                chunk("fact", le32(kEndFactValue)));
}

} // namespace sounds
