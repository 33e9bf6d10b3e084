#include "imagefiles.h"

#include "lzw.h"
#include "quantiser.h"

namespace imagefiles {

namespace {

constexpr int infoHeaderSize = 40;
constexpr int fileHeaderSize = 14;
constexpr int pixelsPerMetre = 3780; // 96 dots per inch
constexpr int bmp24Padding = 2; // zero bytes after a 24-bit bitmap's pixels, in its stored size

void put8(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
}

void put16(QByteArray& out, int value)
{
    put8(out, value);
    put8(out, value >> 8);
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, int(value & 0xffffu));
    put16(out, int(value >> 16));
}

int paddedRow(int bytes)
{
    return (bytes + 3) / 4 * 4;
}

// BITMAPINFOHEADER, uncompressed; a positive height: rows stored bottom-up.
void putInfoHeader(QByteArray& out, int width, int height, int bitCount, quint32 imageSize)
{
    put32(out, infoHeaderSize);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1); // planes
    put16(out, bitCount);
    put32(out, 0); // BI_RGB
    put32(out, imageSize);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0); // colours used: all that the bit count allows
    put32(out, 0); // colours important: all
}

// Bottom-up rows of blue, green, red (and a zero byte for 32 bits), each
// padded to a multiple of 4 bytes.
QByteArray bitmapPixels(const QImage& image, int bytesPerPixel)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = paddedRow(rgb.width() * bytesPerPixel);
    QByteArray pixels;
    pixels.reserve(rowBytes * rgb.height());
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            put8(pixels, qBlue(line[x]));
            put8(pixels, qGreen(line[x]));
            put8(pixels, qRed(line[x]));
            if (bytesPerPixel == 4)
                put8(pixels, 0);
        }
        pixels.append(rowBytes - rgb.width() * bytesPerPixel, '\0');
    }
    return pixels;
}

QByteArray bitmapFile(const QImage& image, int bytesPerPixel, int tail)
{
    QByteArray pixels = bitmapPixels(image, bytesPerPixel);
    pixels.append(tail, '\0');
    const int offset = fileHeaderSize + infoHeaderSize;
    QByteArray out;
    out.append("BM");
    put32(out, quint32(offset + pixels.size()));
    put32(out, 0); // reserved
    put32(out, offset);
    putInfoHeader(out, image.width(), image.height(), bytesPerPixel * 8, quint32(pixels.size()));
    out.append(pixels);
    return out;
}

// Smallest n >= 1 with 2^n >= count.
int bitsFor(int count)
{
    int bits = 1;
    while ((1 << bits) < count)
        ++bits;
    return bits;
}

void putGifPalette(QByteArray& out, const QList<QRgb>& palette, int entries)
{
    for (int i = 0; i < entries; ++i) {
        // Unused slots, the transparent one among them, are white.
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(255, 255, 255);
        put8(out, qRed(colour));
        put8(out, qGreen(colour));
        put8(out, qBlue(colour));
    }
}

void putGifSubBlocks(QByteArray& out, const QByteArray& data)
{
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        put8(out, int(block.size()));
        out.append(block);
    }
    put8(out, 0);
}

// One icon image: header with doubled height, palette, XOR pixels, AND mask.
QByteArray iconImage(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const IndexedImage indexed = quantise(argb, 16);
    const int w = argb.width();
    const int h = argb.height();
    const int xorRow = paddedRow((w + 1) / 2);
    const int andRow = paddedRow((w + 7) / 8);
    QByteArray out;
    putInfoHeader(out, w, 2 * h, 4, quint32((xorRow + andRow) * h));
    for (int i = 0; i < 16; ++i) {
        const QRgb colour = i < indexed.palette.size() ? indexed.palette[i] : qRgb(0, 0, 0);
        put32(out, colour & 0xffffffu);
    }
    QByteArray xorBits(xorRow * h, '\0');
    QByteArray andBits(andRow * h, '\0');
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y;
        for (int x = 0; x < w; ++x) {
            if (qAlpha(argb.pixel(x, y)) < 128) {
                andBits[row * andRow + x / 8] =
                    char(andBits[row * andRow + x / 8] | (0x80 >> (x % 8)));
                continue; // transparent: index 0 under a set mask bit
            }
            const int index = indexed.indices[size_t(y) * size_t(w) + size_t(x)];
            xorBits[row * xorRow + x / 2] =
                char(xorBits[row * xorRow + x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
    }
    return out + xorBits + andBits;
}

} // namespace

QByteArray bmp24(const QImage& image)
{
    return bitmapFile(image, 3, bmp24Padding);
}

QByteArray bmp32(const QImage& image)
{
    return bitmapFile(image, 4, 0);
}

QByteArray gif(const QImage& image)
{
    const IndexedImage indexed = quantise(image.convertToFormat(QImage::Format_RGB32), 255);
    const int transparent = int(indexed.palette.size());
    const int tableBits = bitsFor(transparent + 1);
    QByteArray out;
    out.append("GIF89a");
    put16(out, image.width());
    put16(out, image.height());
    put8(out, 0x80 | 0x70 | (tableBits - 1)); // global table, 8-bit resolution
    put8(out, transparent);                   // background colour index
    put8(out, 0);                             // square pixels
    putGifPalette(out, indexed.palette, 1 << tableBits);

    put8(out, 0x21); // graphic control extension
    put8(out, 0xf9);
    put8(out, 4);
    put8(out, 0x01); // no disposal, transparent index present
    put16(out, 0);   // no delay
    put8(out, transparent);
    put8(out, 0);

    put8(out, 0x2c); // image descriptor: the whole screen, no local table
    put16(out, 0);
    put16(out, 0);
    put16(out, image.width());
    put16(out, image.height());
    put8(out, 0);

    const int minCodeSize = std::max(2, tableBits);
    put8(out, minCodeSize);
    putGifSubBlocks(out, lzwEncode(indexed.indices, minCodeSize));
    put8(out, 0x3b);
    return out;
}

QByteArray ico16(const QList<QImage>& images)
{
    QList<QByteArray> bodies;
    for (const QImage& image : images)
        bodies.append(iconImage(image));
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon
    put16(out, int(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        put8(out, images[i].width() >= 256 ? 0 : images[i].width());
        put8(out, images[i].height() >= 256 ? 0 : images[i].height());
        put8(out, 16); // colours
        put8(out, 0);  // reserved
        put16(out, 1); // planes
        put16(out, 4); // bits per pixel
        put32(out, quint32(bodies[i].size()));
        put32(out, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}

} // namespace imagefiles
