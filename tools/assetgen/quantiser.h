#pragma once

#include <QImage>
#include <QList>

#include <cstdint>
#include <vector>

// A picture as palette indices, the form GIF and 16-colour icons store.
struct IndexedImage {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;          // opaque colours, at most the limit asked for
    std::vector<uint8_t> indices; // row by row from the top, one per pixel
};

// Reduces a picture to at most `maxColours` colours (2..256). A picture
// with no more colours than that keeps them exactly; otherwise a median cut
// over the colour histogram chooses the palette and every pixel takes its
// nearest palette colour. Pixels with alpha below 128 count for nothing and
// get index 0; the alpha of the others is ignored.
IndexedImage quantise(const QImage& image, int maxColours);
