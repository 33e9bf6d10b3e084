#include "fonts.h"
#include "form1.h"
#include "module1.h"
#include "sdlsoundplayer.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

int main(int argc, char* argv[])
{
    // First of all, before any other thread runs, and so destroyed last:
    // the windows' moves play through it until they are gone.
    SdlSoundPlayer soundPlayer;
    Module1::setPlayer(&soundPlayer);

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
