// The faces of the picture buttons: plain, hover while the pointer was last
// reported over the button, pressed while a mouse button is held on it.
#include "form1.h"

#include "imagecontrol.h"

namespace {

bool isButton(int index)
{
    return index >= 0 && index <= 2;
}

} // namespace

void Form1::Form_MouseMove()
{
    if (isButton(Hover))
        tombol[Hover]->setPicture(Image1[Hover]);
    Hover = 3;
}

void Form1::tombol_MouseMove(int index)
{
    if (index == Hover)
        return;
    if (isButton(Hover))
        tombol[Hover]->setPicture(Image1[Hover]);
    tombol[index]->setPicture(Image2[index]);
    Hover = static_cast<std::int16_t>(index);
}

void Form1::tombol_MouseDown(int index)
{
    tombol[index]->setPicture(Image3[index]);
}

void Form1::tombol_MouseUp(int index)
{
    tombol[index]->setPicture(Image2[index]);
}
