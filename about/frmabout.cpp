#include "frmabout.h"

frmAbout::frmAbout(QWidget* parent) : QWidget(parent) {}
