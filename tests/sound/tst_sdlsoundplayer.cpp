// The SDL player where no sound server answers: the game stays silent in
// every sense, and a burst of sounds, broken ones among them, never brings
// it down.
#include "resourceloader.h"
#include "sdllibrary.h"
#include "sdlsoundplayer.h"
#include "wavebuilder.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What `act` writes to stderr, libraries' own writes included.
QString stderrOf(const std::function<void()>& act)
{
    QTemporaryFile captured;
    if (!captured.open())
        return QStringLiteral("(no capture file)");
    std::fflush(stderr);
    const int savedStderr = ::dup(STDERR_FILENO);
    ::dup2(captured.handle(), STDERR_FILENO);
    act();
    std::fflush(stderr);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    captured.seek(0);
    return QString::fromLocal8Bit(captured.readAll());
}

// A socket that takes connections and never answers them, as a sound
// server that has stopped does; -1 if it cannot be made.
int silentListener(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray file = path.toLocal8Bit();
    if (file.size() >= qsizetype(sizeof(address.sun_path)))
        return -1;
    std::memcpy(address.sun_path, file.constData(), size_t(file.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                    ::listen(fd, 8) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool connectionWaiting(int listener)
{
    pollfd ready{listener, POLLIN, 0};
    return ::poll(&ready, 1, 0) == 1;
}

} // namespace

class SdlPlayerWithoutServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void failingDeviceWritesNothingToStderr();
    void burstOfSoundsThenDestructionIsSafe();
    void sdlLeavesTerminationSignalsToTheProgram();
    void stopGivesUpOnAServerThatNeverAnswers();
    void withoutTheLibrariesNothingPlaysAndNothingIsSaid_data();
    void withoutTheLibrariesNothingPlaysAndNothingIsSaid();

private:
    QTemporaryDir noServer_;
};

void SdlPlayerWithoutServer::initTestCase()
{
    // A server address where nothing listens, so no server on this machine
    // is reached and none is spawned.
    qputenv("PULSE_SERVER", "unix:" + noServer_.filePath("none").toLocal8Bit());
}

void SdlPlayerWithoutServer::failingDeviceWritesNothingToStderr()
{
    Uint32 upAfterAFailure = 0;
    const QString written = stderrOf([&upAfterAFailure] {
        SdlSoundPlayer player;
        // Each sound brings the audio subsystem up, fails to open a device
        // and shuts the subsystem down again, which leaves no trace to wait
        // for: a generous moment each.
        for (int i = 0; i < 2; ++i) {
            player.play(loadCustomResource(u"SOUNDS", 2));
            QTest::qWait(1000);
            upAfterAFailure |= SDL_WasInit(SDL_INIT_AUDIO);
        }
    });
    QCOMPARE(written, QString());
    // Down while the player lives, so that the next sound probes the drivers
    // afresh and finds a server that started since.
    QCOMPARE(upAfterAFailure, 0u);
}

void SdlPlayerWithoutServer::burstOfSoundsThenDestructionIsSafe()
{
    using namespace wavebuilder;
    const QByteArray click = loadCustomResource(u"SOUNDS", 2);
    const QByteArrayList images{
        loadCustomResource(u"SOUNDS", 1),
        click,
        click.left(click.size() / 2),
        QByteArray(),
        riff(pcm8Mono() + chunkClaiming("data", 0xffffffffu, ramp8(100))),
        loadCustomResource(u"SOUNDS", 3),
    };
    for (int round = 0; round < 20; ++round) {
        {
            SdlSoundPlayer player;
            for (int i = 0; i <= round; ++i) {
                QByteArray image = images[(round + i) % images.size()];
                player.play(image);
                image.fill('\xff'); // the caller reuses its buffer at once
                QTest::qWait(round % 3);
            }
        }
        // Gone with the player: no SDL audio left running behind it.
        QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
}

void SdlPlayerWithoutServer::sdlLeavesTerminationSignalsToTheProgram()
{
    // SDL's audio brings up its event loop, which takes over these two
    // signals where they are left at their defaults (as in the game, not
    // under QtTest's own handlers) and waits for an SDL_QUIT nobody reads:
    // the game would then ignore a kill.
    const int caught[] = {SIGINT, SIGTERM};
    struct sigaction testHandlers[2]{};
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (int i = 0; i < 2; ++i)
        ::sigaction(caught[i], &defaults, &testHandlers[i]);
    // A device that opens, so that the audio subsystem stays up.
    qputenv("SDL_AUDIODRIVER", "dummy");
    bool leftAlone = true;
    {
        SdlSoundPlayer player;
        player.play(loadCustomResource(u"SOUNDS", 2));
        QTRY_VERIFY_WITH_TIMEOUT(SDL_WasInit(SDL_INIT_AUDIO) != 0, 10000);
        for (int i = 0; i < 2; ++i) {
            struct sigaction now {};
            ::sigaction(caught[i], nullptr, &now);
            leftAlone = leftAlone && now.sa_handler == SIG_DFL;
        }
    }
    qunsetenv("SDL_AUDIODRIVER");
    for (int i = 0; i < 2; ++i)
        ::sigaction(caught[i], &testHandlers[i], nullptr);
    QVERIFY(leftAlone);
}

void SdlPlayerWithoutServer::stopGivesUpOnAServerThatNeverAnswers()
{
    const QString path = noServer_.filePath("silent");
    const int listener = silentListener(path);
    QVERIFY(listener >= 0);
    const QByteArray noServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + path.toLocal8Bit());
    SdlSoundPlayer player;
    player.play(loadCustomResource(u"SOUNDS", 2));
    // The worker has connected and waits for an answer.
    QTRY_VERIFY_WITH_TIMEOUT(connectionWaiting(listener), 10000);
    QElapsedTimer waited;
    waited.start();
    const bool ended = player.stop(std::chrono::milliseconds(200));
    const qint64 waitedMs = waited.elapsed();
    // The connection breaks, the worker gives up on the server and ends; the
    // environment it reads is changed only then.
    ::close(listener);
    const bool endedLater =
        QTest::qWaitFor([&player] { return player.stop(std::chrono::milliseconds(100)); }, 10000);
    qputenv("PULSE_SERVER", noServer);
    QVERIFY(!ended);
    QVERIFY2(waitedMs < 2000, qPrintable(QString::number(waitedMs)));
    QVERIFY(endedLater);
}

void SdlPlayerWithoutServer::withoutTheLibrariesNothingPlaysAndNothingIsSaid_data()
{
    QTest::addColumn<QByteArray>("sdlFile");
    QTest::addColumn<QByteArray>("alsaFile");
    const SdlLibraryFiles found;
    // libm: a library that is there, without the functions asked of it.
    QTest::newRow("no SDL") << QByteArray("libzanter-absent.so") << QByteArray(found.alsa);
    QTest::newRow("no libasound") << QByteArray(found.sdl) << QByteArray("libzanter-absent.so");
    QTest::newRow("SDL functions missing") << QByteArray("libm.so.6") << QByteArray(found.alsa);
    QTest::newRow("libasound function missing") << QByteArray(found.sdl) << QByteArray("libm.so.6");
}

void SdlPlayerWithoutServer::withoutTheLibrariesNothingPlaysAndNothingIsSaid()
{
    QFETCH(QByteArray, sdlFile);
    QFETCH(QByteArray, alsaFile);
    const SdlLibraryFiles files{sdlFile.constData(), alsaFile.constData()};
    QVERIFY(!SdlLibrary::load(files));
    const QString written = stderrOf([&files] {
        SdlSoundPlayer player(files);
        for (int id = 1; id <= 3; ++id) {
            player.play(loadCustomResource(u"SOUNDS", id));
            QTest::qWait(100);
        }
        // Sounds go on arriving after the worker has given up.
        player.play(loadCustomResource(u"SOUNDS", 2));
    });
    QCOMPARE(written, QString());
    QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

QTEST_GUILESS_MAIN(SdlPlayerWithoutServer)
#include "tst_sdlsoundplayer.moc"
