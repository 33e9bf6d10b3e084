// Wave images the game does not ship, read by the player's decoder: broken
// ones play nothing (and never read past their end: run this under
// AddressSanitizer), and "fact" never decides how much plays.
#include "loadedsdl.h"
#include "wavebuilder.h"
#include "wavedecoder.h"

#include <QtTest>

using namespace wavebuilder;

namespace {

QByteArray garbage(int count)
{
    QByteArray bytes(count, '\0');
    quint32 state = 12345u;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = char(state >> 16);
    }
    return bytes;
}

// Builds a 1044-byte image: a 12-byte RIFF header, a 24-byte "fmt " chunk (8-byte header plus
// 16-byte body) and a "data" chunk of 8 header bytes and 1000 ramp bytes.
QByteArray wellFormed()
{
    return riff(pcm8Mono() + chunk("data", ramp8(1000)));
}

} // namespace

class WaveDecoding : public QObject {
    Q_OBJECT

private slots:
    void brokenImagesGiveNoSamples_data();
    void brokenImagesGiveNoSamples();
    void sampleCountComesFromDataNeverFromFact_data();
    void sampleCountComesFromDataNeverFromFact();
    void otherRatesAndChannelsAreConvertedAtLoad();
};

void WaveDecoding::brokenImagesGiveNoSamples_data()
{
    QTest::addColumn<QByteArray>("image");
    const QByteArray good = wellFormed();
    QByteArray notWave = good;
    // Only the form type at bytes 8 to 11 changes, so every other field stays valid and only the
    // "WAVE" check can reject it.
    notWave.replace(8, 4, "AVI ");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << garbage(4096);
    // Byte 28 lies 8 bytes into the 16-byte "fmt " body, and size minus 100 leaves 900 of the 1000
    // bytes the "data" header claims.
    QTest::newRow("RIFF header only") << good.left(12);
    QTest::newRow("cut inside fmt") << good.left(28);
    QTest::newRow("cut inside data") << good.left(good.size() - 100);
    QTest::newRow("no data chunk") << riff(pcm8Mono() + chunk("LIST", "INFO"));
    QTest::newRow("no fmt chunk") << riff(chunk("data", ramp8(1000)));
    QTest::newRow("fmt chunk too short")
        << riff(chunk("fmt ", le16(1) + le16(1)) + chunk("data", ramp8(1000)));
    // Both rows claim far more than the image holds; 0xffffffff plus its pad byte does not fit in
    // 32 bits, so the length check has to hold without wrapping.
    QTest::newRow("data length far beyond the image")
        << riff(pcm8Mono() + chunkClaiming("data", 0x7ffffff0u, ramp8(1000)));
    QTest::newRow("data length 4 GiB - 1")
        << riff(pcm8Mono() + chunkClaiming("data", 0xffffffffu, ramp8(1000)));
    QTest::newRow("not a WAVE form") << notWave;
    // A zero bit depth also makes the block align and byte rate zero in this fmt.
    QTest::newRow("unknown compression")
        << riff(fmt(0x55, 1, 22050, 0) + chunk("data", ramp8(1000)));
    QTest::newRow("no channels") << riff(fmt(1, 0, 22050, 8) + chunk("data", ramp8(1000)));
    QTest::newRow("rate 0") << riff(pcm8Mono(0) + chunk("data", ramp8(1000)));
    QTest::newRow("rate 2 Hz") << riff(pcm8Mono(2) + chunk("data", ramp8(1000)));
    QTest::newRow("12-bit samples") << riff(fmt(1, 1, 22050, 12) + chunk("data", ramp8(1000)));
}

void WaveDecoding::brokenImagesGiveNoSamples()
{
    QFETCH(QByteArray, image);
    // Each row must decode to no samples at all, not to a partial sound.
    QCOMPARE(decodeWave(loadedSdl(), image).size(), size_t(0));
}

void WaveDecoding::sampleCountComesFromDataNeverFromFact_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("samples");
    const QByteArray data = chunk("data", ramp8(1000));
    // The body is "INFOISFT", a length of 4 and "abc": 15 bytes, so chunk() pads it to an even
    // size and the ISFT length reaches that pad byte.
    const QByteArray list = chunk("LIST", QByteArray("INFOISFT") + le32(4) + "abc");
    // Counts just below and above the true 1000, zero, one with the top bit set and all ones; each
    // is placed both before "data" and after it.
    for (const quint32 fact : {0u, 1u, 999u, 1001u, 2147483648u, 0xffffffffu}) {
        const QByteArray factChunk = chunk("fact", le32(fact));
        QTest::addRow("fact %u before data", fact) << riff(pcm8Mono() + factChunk + data) << 1000;
        QTest::addRow("fact %u after data", fact)
            << riff(pcm8Mono() + data + list + factChunk) << 1000;
    }
    // 1001 data bytes are followed by a pad byte, which must not be counted as a sample or stop
    // the decoder from reaching "LIST".
    QTest::newRow("odd data, pad byte, LIST")
        << riff(pcm8Mono() + chunk("data", ramp8(1001)) + list) << 1001;
    // The two zero bytes lie past the length that the RIFF header gives the form, so they must not
    // add samples.
    QTest::newRow("bytes after the form") << wellFormed() + QByteArray(2, '\0') << 1000;
}

void WaveDecoding::sampleCountComesFromDataNeverFromFact()
{
    QFETCH(QByteArray, image);
    QFETCH(int, samples);
    const std::vector<qint16> decoded = decodeWave(loadedSdl(), image);
    QCOMPARE(decoded.size(), size_t(samples));
    // The ramp's first and last bytes, scaled to 16 bits.
    QCOMPARE(qRound(decoded.front() / 256.0), 28 - 128);
    // Ramp byte i is i % 200 + 28: with 1000 samples the last one is 227, which scales to 99; with
    // 1001 it is 28, which scales to -100.
    QCOMPARE(qRound(decoded.back() / 256.0), 28 + (samples - 1) % 200 - 128);
}

void WaveDecoding::otherRatesAndChannelsAreConvertedAtLoad()
{
    // One second of 44.1 kHz 16-bit stereo becomes one second in the
    // device's format.
    const QByteArray frames(44100 * 4, '\0');
    const std::vector<qint16> samples =
        decodeWave(loadedSdl(), riff(fmt(1, 2, 44100, 16) + chunk("data", frames)));
    // 44100 stereo frames of 4 bytes each make 176400 bytes; the result must be within 64 samples
    // of one second at kPlaybackRate.
    QVERIFY2(qAbs(int(samples.size()) - kPlaybackRate) < 64,
             QByteArray::number(qulonglong(samples.size())));
}

QTEST_GUILESS_MAIN(WaveDecoding)
#include "tst_wave_decoding.moc"
