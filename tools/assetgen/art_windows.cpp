#include "art_windows.h"

namespace art {

QImage optionsPicture() { return {}; }
QList<QImage> optionsIcon() { return {}; }
QImage winPicture() { return {}; }
QImage lossPicture() { return {}; }
QImage drawPicture() { return {}; }
QImage aboutPicture() { return {}; }

} // namespace art
