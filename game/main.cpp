#include "fonts.h"
#include "form1.h"
#include "module1.h"
#include "sdlsoundplayer.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

int main(int argc, char* argv[])
{
    // First of all, before any other thread runs, and so destroyed last:
    // the windows' moves play through it until they are gone.
    SdlSoundPlayer soundPlayer;
    Module1::setPlayer(&soundPlayer);

    QApplication app(argc, argv);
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
