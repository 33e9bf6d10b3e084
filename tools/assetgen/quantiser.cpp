/*
 * Counts each opaque colour in the picture, picks a palette from those counts by median cut, then
 * gives every pixel the index of the palette colour nearest its own. quantise drives the steps in
 * that order. medianCut asks widestAxis which box spreads most, and split reorders the shared
 * entries vector in place, so every box stays a contiguous range of it. Pixels with alpha below
 * 128 never reach the histogram and are written as index 0.
 */
#include "quantiser.h"

#include <QHash>

#include <algorithm>

namespace {

// One distinct colour, with alpha forced to 255, and the number of pixels that have it.
struct Entry {
    QRgb colour;
    int count;
};

// A run of histogram entries that one palette colour will stand for.
struct Box {
    // Half-open range [begin, end) into the entries vector that medianCut and split share.
    int begin;
    int end;
};

int channel(QRgb colour, int axis)
{
    switch (axis) {
    case 0:
        return qRed(colour);
    case 1:
        return qGreen(colour);
    default:
        return qBlue(colour);
    }
}

// The channel with the widest spread in the box, and that spread.
std::pair<int, int> widestAxis(const std::vector<Entry>& entries, const Box& box)
{
    int bestAxis = 0;
    // Starting at -1 means a box whose channels all span 0 still reports axis 0 and span 0.
    int bestSpan = -1;
    for (int axis = 0; axis < 3; ++axis) {
        int low = 255;
        int high = 0;
        for (int i = box.begin; i < box.end; ++i) {
            low = std::min(low, channel(entries[i].colour, axis));
            high = std::max(high, channel(entries[i].colour, axis));
        }
        if (high - low > bestSpan) {
            bestSpan = high - low;
            bestAxis = axis;
        }
    }
    return {bestAxis, bestSpan};
}

// Splits the box along its widest channel where half of its pixels lie on
// each side; both halves keep at least one colour.
std::pair<Box, Box> split(std::vector<Entry>& entries, const Box& box)
{
    const int axis = widestAxis(entries, box).first;
    std::sort(entries.begin() + box.begin, entries.begin() + box.end,
              [axis](const Entry& a, const Entry& b) {
                  const int ca = channel(a.colour, axis);
                  const int cb = channel(b.colour, axis);
                  // Ties on the axis fall back to the whole colour value, so the order and the
                  // palette are the same on every run.
                  return ca != cb ? ca < cb : a.colour < b.colour;
              });
    long long total = 0;
    for (int i = box.begin; i < box.end; ++i)
        total += entries[i].count;
    long long seen = 0;
    // mid stops at the first entry where the running count reaches half. For counts 1, 1, 6 (total
    // 8) no prefix reaches 4, so mid ends at begin + 2, giving {1,1} and {6}. For counts 5, 1, 1
    // it stops at once, giving {5} and {1,1}.
    int mid = box.begin + 1;
    for (int i = box.begin; i < box.end - 1; ++i) {
        seen += entries[i].count;
        mid = i + 1;
        if (2 * seen >= total)
            break;
    }
    return {Box{box.begin, mid}, Box{mid, box.end}};
}

QRgb average(const std::vector<Entry>& entries, const Box& box)
{
    long long r = 0, g = 0, b = 0, n = 0;
    for (int i = box.begin; i < box.end; ++i) {
        r += qRed(entries[i].colour) * static_cast<long long>(entries[i].count);
        g += qGreen(entries[i].colour) * static_cast<long long>(entries[i].count);
        b += qBlue(entries[i].colour) * static_cast<long long>(entries[i].count);
        n += entries[i].count;
    }
    // Rounded mean weighted by pixel count; n is never zero because every box holds at least one
    // entry with a count of at least 1.
    return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

QList<QRgb> medianCut(std::vector<Entry> entries, int maxColours)
{
    if (entries.empty())
        return {};
    std::vector<Box> boxes{Box{0, int(entries.size())}};
    while (int(boxes.size()) < maxColours) {
        int widest = -1;
        int widestSpan = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // Single-colour boxes count as span 0 and are never split. Once every box holds one
            // colour, widest stays -1, and the palette ends up smaller than maxColours.
            const int span =
                boxes[i].end - boxes[i].begin > 1 ? widestAxis(entries, boxes[i]).second : 0;
            if (span > widestSpan) {
                widestSpan = span;
                widest = i;
            }
        }
        if (widest < 0)
            break;
        const auto halves = split(entries, boxes[widest]);
        boxes[widest] = halves.first;
        boxes.push_back(halves.second);
    }
    QList<QRgb> palette;
    for (const Box& box : boxes)
        palette.append(average(entries, box));
    return palette;
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Weighted squared distance in which green counts most, then blue, then red.
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

bool isClear(QRgb colour)
{
    return qAlpha(colour) < 128;
}

uint8_t nearest(const QList<QRgb>& palette, QRgb colour)
{
    int best = 0;
    for (int i = 1; i < palette.size(); ++i) {
        // A strict comparison keeps the lowest index when two palette colours tie.
        if (distance(palette[i], colour) < distance(palette[best], colour))
            best = i;
    }
    return uint8_t(best);
}

} // namespace

IndexedImage quantise(const QImage& image, int maxColours)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> histogram;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Forcing alpha to 255 merges colours that differ only in alpha into one entry.
            if (!isClear(line[x]))
                ++histogram[line[x] | 0xff000000u];
        }
    }
    // Sorted so that the same picture always gives the same file.
    std::vector<Entry> entries;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        entries.push_back(Entry{it.key(), it.value()});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.colour < b.colour; });

    IndexedImage result;
    result.width = argb.width();
    result.height = argb.height();
    // A picture with no opaque pixels gives an empty palette, and every index below is then 0.
    result.palette = medianCut(entries, maxColours);

    QHash<QRgb, uint8_t> lookup;
    // The nearest colour is found once per distinct colour, and each pixel then reads it from the
    // hash.
    for (const Entry& entry : entries)
        lookup.insert(entry.colour, nearest(result.palette, entry.colour));
    result.indices.reserve(size_t(argb.width()) * size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            result.indices.push_back(isClear(line[x]) ? 0 : lookup.value(line[x] | 0xff000000u));
    }
    return result;
}
