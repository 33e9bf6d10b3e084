#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Complete picture files, written byte by byte in the formats the game embeds.
namespace imagefiles {

// BMP picture, 24 bits per pixel, 40-byte info header, bottom-up rows padded
// to 4 bytes, then two zero padding bytes after the pixels: the stored sizes
// of the game's 24-bit pictures include them, and so does the header's image
// size.
QByteArray bmp24(const QImage& image);

// BMP picture, 32 bits per pixel (BI_RGB) whose fourth byte is 0 in every
// pixel; readers treat it as opaque.
QByteArray bmp32(const QImage& image);

// GIF89a with one frame and a global palette of at most 255 colours (median
// cut when the picture has more); one further palette slot is named
// transparent by the graphic control extension and no pixel uses it.
QByteArray gif(const QImage& image);

// ICO icon with one 16-colour (4 bits per pixel) image per entry of
// `images`, each with its XOR bitmap and AND mask; pixels with alpha below
// 128 become transparent through the mask.
QByteArray ico16(const QList<QImage>& images);

} // namespace imagefiles
