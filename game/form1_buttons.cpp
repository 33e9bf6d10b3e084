// The faces of the picture buttons.
#include "form1.h"

void Form1::Form_MouseMove() {}

void Form1::tombol_MouseDown(int) {}

void Form1::tombol_MouseMove(int) {}

void Form1::tombol_MouseUp(int) {}
