// The game's real player through a real PulseAudio server: what reaches
// the sound device is recorded from the null sink's monitor.
#include "loadedsdl.h"
#include "module1.h"
#include "pulseserver.h"
#include "resourceloader.h"
#include "sdlsoundplayer.h"
#include "wavedecoder.h"

#include <QProcess>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr int kMs = kPlaybackRate / 1000; // samples per millisecond, near enough
constexpr double kAudibleRms = 300.0;

struct Span {
    int first; // sample index
    int last;
    double lengthMs() const { return double(last - first) / kPlaybackRate * 1000.0; }
};

// Stretches of sound in a recording: 10 ms windows above a quiet floor,
// joined across gaps shorter than 150 ms.
QList<Span> audibleSpans(const std::vector<qint16>& recording)
{
    QList<Span> spans;
    const int window = 10 * kMs;
    for (int at = 0; at + window <= int(recording.size()); at += window) {
        double energy = 0.0;
        for (int i = at; i < at + window; ++i)
            energy += double(recording[size_t(i)]) * recording[size_t(i)];
        if (std::sqrt(energy / window) < kAudibleRms)
            continue;
        if (!spans.isEmpty() && at - spans.last().last < 150 * kMs)
            spans.last().last = at + window;
        else
            spans.append({at, at + window});
    }
    return spans;
}

// How closely the recording around `from` follows `sound`: the best
// normalised correlation over the offsets within 200 ms.
double likeness(const std::vector<qint16>& recording, int from, const std::vector<qint16>& sound)
{
    const int length = qMin(int(sound.size()), 2000);
    double best = 0.0;
    for (int offset = qMax(0, from - 100 * kMs); offset < from + 100 * kMs; ++offset) {
        if (offset + length > int(recording.size()))
            break;
        double dot = 0.0, recorded = 0.0, original = 0.0;
        for (int i = 0; i < length; ++i) {
            const double r = recording[size_t(offset + i)], s = sound[size_t(i)];
            dot += r * s;
            recorded += r * r;
            original += s * s;
        }
        best = qMax(best, dot / std::sqrt(recorded * original + 1.0));
    }
    return best;
}

} // namespace

class SoundThroughPulse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void clickReachesTheDeviceAndANewSoundCutsTheOld();

private:
    void startRecording();
    std::vector<qint16> stopRecording();

    PulseServer server_;
    std::unique_ptr<SdlSoundPlayer> player_;
    QProcess recorder_;
};

void SoundThroughPulse::initTestCase()
{
    const QString why = server_.start();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    qputenv("PULSE_SERVER", server_.address().toLocal8Bit());
    player_ = std::make_unique<SdlSoundPlayer>();
    Module1::setPlayer(player_.get());
}

void SoundThroughPulse::cleanupTestCase()
{
    Module1::setPlayer(nullptr);
    player_.reset();
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.kill();
        recorder_.waitForFinished();
    }
    server_.stop();
}

void SoundThroughPulse::startRecording()
{
    recorder_.setProcessEnvironment(server_.clientEnvironment());
    recorder_.start(QStringLiteral("parec"),
                    {"--device=nullsink.monitor", "--rate=22050", "--channels=1", "--format=s16le",
                     "--raw", "--latency-msec=20"});
    QVERIFY(recorder_.waitForStarted());
    // An idle null sink runs in two-second blocks: record from before the
    // first of them ends.
    QTest::qWait(2500);
}

std::vector<qint16> SoundThroughPulse::stopRecording()
{
    recorder_.terminate();
    recorder_.waitForFinished(5000);
    const QByteArray raw = recorder_.readAllStandardOutput();
    std::vector<qint16> samples(size_t(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

void SoundThroughPulse::clickReachesTheDeviceAndANewSoundCutsTheOld()
{
    startRecording();
    Module1::Play_sound(2);
    QTRY_COMPARE_WITH_TIMEOUT(server_.sinkInputs(), 1, 5000);
    QTest::qWait(1000);
    Module1::Play_sound(1); // 2 s long, cut after 0.6 s by the click
    QTest::qWait(600);
    Module1::Play_sound(2);
    QTest::qWait(1500);
    const std::vector<qint16> recording = stopRecording();

    const QList<Span> spans = audibleSpans(recording);
    QString found;
    for (const Span& s : spans)
        found += QStringLiteral(" %1 ms at %2 ms;").arg(s.lengthMs()).arg(s.first / kMs);
    QVERIFY2(spans.size() == 2, qPrintable(found));
    const std::vector<qint16> click = decodeWave(loadedSdl(), loadCustomResource(u"SOUNDS", 2));
    QVERIFY2(spans[0].lengthMs() < 250, qPrintable(found));
    QVERIFY2(likeness(recording, spans[0].first, click) > 0.8, qPrintable(found));
    // The defeat sound stops where the click starts: far short of its 2 s.
    QVERIFY2(spans[1].lengthMs() > 550 && spans[1].lengthMs() < 1000, qPrintable(found));
    const int cut = spans[1].first + 600 * kMs;
    QVERIFY2(likeness(recording, cut, click) > 0.8, qPrintable(found));

    // Once the sound has played out, the device is let go.
    QTRY_COMPARE_WITH_TIMEOUT(server_.sinkInputs(), 0, 5000);
}

QTEST_GUILESS_MAIN(SoundThroughPulse)
#include "tst_sound_pulse.moc"
