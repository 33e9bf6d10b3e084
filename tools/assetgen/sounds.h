#pragma once

#include <QByteArray>

// The three wave images, complete RIFF files as the game embeds them.
namespace sounds {

QByteArray defeat(); // id 1
QByteArray click();  // id 2
QByteArray end();    // id 3

} // namespace sounds
