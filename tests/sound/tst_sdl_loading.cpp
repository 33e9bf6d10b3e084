// When the game loads SDL2 and libasound: with its first sound, never at
// start-up. This test is linked with neither, so it sees exactly what the
// player loads.
#include "resourceloader.h"
#include "sdllibraryfiles.h"
#include "sdlsoundplayer.h"

#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

namespace {

bool loaded(const char* file)
{
    // RTLD_NOLOAD only looks; the reference it may take is the process's
    // for good, like the player's own.
    return ::dlopen(file, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

} // namespace

class SdlLoading : public QObject {
    Q_OBJECT

private slots:
    void librariesComeWithTheFirstSound();
};

void SdlLoading::librariesComeWithTheFirstSound()
{
    QTemporaryDir noServer;
    qputenv("PULSE_SERVER", "unix:" + noServer.filePath("none").toLocal8Bit());
    const SdlLibraryFiles files;
    QVERIFY(!loaded(files.sdl));
    QVERIFY(!loaded(files.alsa));
    SdlSoundPlayer player;
    QTest::qWait(200);
    QVERIFY(!loaded(files.sdl));
    QVERIFY(!loaded(files.alsa));
    player.play(loadCustomResource(u"SOUNDS", 2));
    QTRY_VERIFY_WITH_TIMEOUT(loaded(files.sdl) && loaded(files.alsa), 10000);
}

QTEST_GUILESS_MAIN(SdlLoading)
#include "tst_sdl_loading.moc"
