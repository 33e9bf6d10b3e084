#include "fonts.h"
#include "form1.h"
#include "module1.h"
#include "sdlsoundplayer.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// How long the program's end waits for the sound worker. Once the device has
// been let go, a second and a half after the last sound has played, the
// worker is done at once. Until then it has the device to close, which waits
// for the sound server's next request for data: on a healthy server that can
// take longer than this, and a server that does not answer holds it for
// good. Either way the program ends without waiting longer.
constexpr std::chrono::milliseconds kSoundStopPatience(500);

// The windows and the application, from start to the last window closed.
int runGame(int argc, char* argv[])
{
    // The game takes no command line: Qt sees only the program's name, so no
    // argument can move the window or restyle it. Both live as long as the app,
    // which keeps a reference to the count. (Started with an empty argument
    // list, argv[0] is its terminating null and the count stays 0.)
    int qtArgc = std::min(argc, 1);
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Zanter"));
    QApplication::setApplicationVersion(QStringLiteral(ZANTER_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Zanter"));
    fonts::installSubstitutes();

    Form1 form1;
    form1.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, form1.size(),
                                          form1.screen()->availableGeometry()));
    form1.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // First of all, before any other thread runs, and so destroyed last:
    // the windows' moves play through it until they are gone.
    SdlSoundPlayer soundPlayer;
    Module1::setPlayer(&soundPlayer);
    const int status = runGame(argc, argv);
    Module1::setPlayer(nullptr);
    if (!soundPlayer.stop(kSoundStopPatience)) {
        // The worker is still inside the audio library, closing its device.
        // A normal exit would run the libraries' and the program's static
        // destructors while it may wake (libpulse's free lists it reads):
        // end here, the streams flushed first.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
