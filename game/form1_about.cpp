// Opening the about box.
#include "form1.h"

void Form1::Open_about() {}
