#include "sounds.h"

namespace sounds {

QByteArray defeat() { return {}; }
QByteArray click() { return {}; }
QByteArray end() { return {}; }

} // namespace sounds
