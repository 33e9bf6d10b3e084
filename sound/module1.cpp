#include "module1.h"

#include "resourceloader.h"
#include "soundplayer.h"

#include <QCoreApplication>

namespace Module1 {

QByteArray Soundbuf;

namespace {
SoundPlayer* installedPlayer = nullptr;
}

void setPlayer(SoundPlayer* player)
{
    installedPlayer = player;
}

void Play_sound(int id)
{
    // The player shares these bytes rather than copying them, so the image
    // replaced here stays alive for as long as the player still reads it.
    Soundbuf = loadCustomResource(u"sounds", id);
    if (installedPlayer != nullptr)
        installedPlayer->play(Soundbuf);
    // Callers are in the middle of a move. Repaints and timer ticks may run
    // now, but mouse and keyboard input waits until the move is complete:
    // a second click can never land inside a move, nor close a window that
    // the move is about to show.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Module1
