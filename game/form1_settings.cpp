// The settings dialog: filling it and applying it.
#include "form1.h"

void Form1::Open_settings() {}

void Form1::Change_setting() {}
