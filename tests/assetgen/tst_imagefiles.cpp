/*
 * Encodes test pictures with the imagefiles writers for 24- and 32-bit bitmaps, GIF and 16-colour
 * icons, then checks each result in two ways: fixed header fields are read at byte offsets with
 * le16 and le32, and the picture is decoded back through Qt's own image readers. patterned
 * supplies a repeatable picture with a chosen colour count, decode picks the reader and image
 * index, and compareRgb and allOpaque judge what comes back. Bitmaps and few-colour GIFs must
 * round-trip exactly, a many-colour GIF within 16 per channel, and icons exactly except on their
 * transparent pixels.
 */
#include "imagefiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace {

// A picture whose neighbouring pixels differ, drawn from `colours` colours.
QImage patterned(int width, int height, int colours)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed and a linear congruential step make every call with the same arguments draw the
    // same picture.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            // Bits 16 and up of the state pick a colour index k below colours; colours of 1 gives
            // k = 0 everywhere, one flat colour.
            const int k = int((state >> 16) % quint32(colours));
            // The colour depends on k alone, so a picture holds at most colours distinct colours.
            image.setPixel(x, y, qRgb(k * 37 % 256, k * 91 % 256, (k * 53 + (k >> 8)) % 256));
        }
    }
    return image;
}

QImage decode(const QByteArray& bytes, const char* format, int index = 0)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    if (index > 0)
        reader.jumpToImage(index);
    return reader.read();
}

quint32 le32(const QByteArray& bytes, int at)
{
    // Little-endian: the bytes 36 00 00 00 read as 54.
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 |
           quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
}

int le16(const QByteArray& bytes, int at)
{
    return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8;
}

bool allOpaque(const QImage& image)
{
    // Formats without alpha convert with every pixel at 255, so an RGB picture always passes.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
        }
    }
    return true;
}

void compareRgb(const QImage& actual, const QImage& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual.pixel(x, y), 8, 16)
                                     .arg(expected.pixel(x, y), 8, 16)));
        }
    }
}

} // namespace

class TestImageFiles : public QObject {
    Q_OBJECT

private slots:
    void bitmapsRoundTripExactly_data();
    void bitmapsRoundTripExactly();
    void bitmap24HasTheStoredSizes_data();
    void bitmap24HasTheStoredSizes();
    void bitmap32HasZeroFourthBytesAndReadsOpaque();
    void gifRoundTripsWithUnusedTransparentIndex_data();
    void gifRoundTripsWithUnusedTransparentIndex();
    void gifReducesManyColoursToClosePalette();
    void iconHoldsSeveralSixteenColourImagesWithMask();
    void singleIconHasTheStoredSize();
};

void TestImageFiles::bitmapsRoundTripExactly_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QSize>("size");
    // Widths 1 to 5 cover every row padding of both depths.
    for (int bits : {24, 32}) {
        // A 24-bit row of width 2 is 6 bytes padded to 8, and width 3 is 9 padded to 12; 32-bit
        // rows never need padding.
        for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(5, 7), QSize(33, 34)})
            QTest::addRow("%d bits %dx%d", bits, size.width(), size.height()) << bits << size;
    }
}

void TestImageFiles::bitmapsRoundTripExactly()
{
    QFETCH(int, bits);
    QFETCH(QSize, size);
    const QImage image = patterned(size.width(), size.height(), 1 << 20);
    const QByteArray file = bits == 24 ? imagefiles::bmp24(image) : imagefiles::bmp32(image);
    // Offsets follow the 14-byte file header: the file size at 2, then the info header from 14
    // with its bit count at 28 and compression at 30.
    QCOMPARE(le32(file, 14), 40u);  // BITMAPINFOHEADER
    QCOMPARE(le16(file, 28), bits); // bit count
    QCOMPARE(le32(file, 30), 0u);   // BI_RGB
    QCOMPARE(le32(file, 2), quint32(file.size()));
    compareRgb(decode(file, "bmp").convertToFormat(QImage::Format_RGB32), image);
}

void TestImageFiles::bitmap24HasTheStoredSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bytes");
    // Worked for the tile: a 33-pixel row is 99 bytes padded to 100, times 34 rows is 3400, plus
    // 54 header bytes and 2 zero bytes gives 3456; the board gives 1596 × 393 + 56 = 627284.
    QTest::newRow("board") << QSize(532, 393) << 627284;
    QTest::newRow("tile") << QSize(33, 34) << 3456;
    QTest::newRow("about") << QSize(400, 300) << 360056;
}

void TestImageFiles::bitmap24HasTheStoredSizes()
{
    QFETCH(QSize, size);
    QFETCH(int, bytes);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray file = imagefiles::bmp24(image);
    QCOMPARE(file.size(), bytes);
    QCOMPARE(le32(file, 10), 54u);                 // pixels right after the headers
    QCOMPARE(le32(file, 34), quint32(bytes - 54)); // image size counts the tail
    QVERIFY(file.endsWith(QByteArray(2, '\0')));
}

void TestImageFiles::bitmap32HasZeroFourthBytesAndReadsOpaque()
{
    const QImage image = patterned(7, 5, 1 << 20);
    const QByteArray file = imagefiles::bmp32(image);
    // Four bytes a pixel leave no row padding: 54 + 140 = 194 bytes.
    QCOMPARE(file.size(), 54 + 7 * 5 * 4);
    // Each pixel's fourth byte, from offset 57 on, must be zero, yet the decoded picture must
    // still be fully opaque.
    for (int at = 54 + 3; at < file.size(); at += 4)
        QCOMPARE(int(file[at]), 0);
    QVERIFY(allOpaque(decode(file, "bmp")));
}

void TestImageFiles::gifRoundTripsWithUnusedTransparentIndex_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colours");
    QTest::newRow("one colour") << QSize(150, 45) << 1;
    QTest::newRow("two colours") << QSize(3, 3) << 2;
    // Four colours get a table of eight, which leaves indices free to name as transparent.
    QTest::newRow("four colours, table of eight") << QSize(17, 9) << 4;
    QTest::newRow("255 colours, the code table fills repeatedly") << QSize(150, 90) << 255;
}

void TestImageFiles::gifRoundTripsWithUnusedTransparentIndex()
{
    QFETCH(QSize, size);
    QFETCH(int, colours);
    const QImage image = patterned(size.width(), size.height(), colours);
    const QByteArray file = imagefiles::gif(image);
    QVERIFY(file.startsWith("GIF89a"));
    // The low three bits of the screen descriptor's packed byte give the global table size: a
    // value of 2 means 2 << 2 = 8 entries.
    const int tableSize = 2 << (quint8(file[10]) & 7);
    const int control = file.indexOf("\x21\xf9\x04");
    // The 6-byte signature and 7-byte screen descriptor come first, then 3 bytes per table entry,
    // so the graphic control extension must follow directly.
    QCOMPARE(control, 13 + 3 * tableSize);
    QCOMPARE(quint8(file[control + 3]) & 1, 1); // a transparent index is named
    // The transparent index is the extension's fourth data byte and must lie within the table.
    const int transparent = quint8(file[control + 6]);
    QVERIFY(transparent < tableSize);

    // The reader honours the extension: naming a used index (0) shows holes.
    QByteArray holed = file;
    // Naming a colour the picture uses must make some pixels transparent, which shows the reader
    // applies the index; the opacity check below then means the named index is unused.
    holed[control + 6] = 0;
    QVERIFY(!allOpaque(decode(holed, "gif")));

    const QImage read = decode(file, "gif");
    QVERIFY(allOpaque(read));
    compareRgb(read.convertToFormat(QImage::Format_RGB32), image);
}

void TestImageFiles::gifReducesManyColoursToClosePalette()
{
    // Each pixel gets its own colour, 256 × 64 = 16384 in all, so the writer must settle on at
    // most 255 near ones.
    QImage image(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb(x, 255 - x, y * 4));
    }
    const QImage read =
        decode(imagefiles::gif(image), "gif").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(read.size(), image.size());
    QVERIFY(allOpaque(read));
    QSet<QRgb> used;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb got = read.pixel(x, y);
            const QRgb want = image.pixel(x, y);
            QVERIFY2(qAbs(qRed(got) - qRed(want)) <= 16 && qAbs(qGreen(got) - qGreen(want)) <= 16 &&
                         qAbs(qBlue(got) - qBlue(want)) <= 16,
                     qPrintable(QStringLiteral("pixel (%1, %2) strayed").arg(x).arg(y)));
            used.insert(got);
        }
    }
    QVERIFY(used.size() <= 255);
}

void TestImageFiles::iconHoldsSeveralSixteenColourImagesWithMask()
{
    QList<QImage> images;
    for (int side : {32, 16}) {
        QImage image = patterned(side, side, 15).convertToFormat(QImage::Format_ARGB32);
        // Every pixel on the diagonal x == y is cleared; it must read back with alpha 0 while all
        // others match exactly.
        for (int i = 0; i < side; ++i)
            image.setPixel(i, i, qRgba(0, 0, 0, 0)); // a transparent diagonal
        images.append(image);
    }
    const QByteArray file = imagefiles::ico16(images);
    // The header's count at offset 4 is the number of images; the first 16-byte directory entry
    // starts at 6.
    QCOMPARE(le16(file, 4), 2);
    QCOMPARE(quint8(file[6 + 2]), 16); // colours of the first entry
    QCOMPARE(le16(file, 6 + 4), 1);    // planes
    QCOMPARE(le16(file, 6 + 6), 4);    // bits per pixel

    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "ico");
    QCOMPARE(reader.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const QImage read = decode(file, "ico", i).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(read.size(), images[i].size());
        for (int y = 0; y < read.height(); ++y) {
            for (int x = 0; x < read.width(); ++x) {
                if (x == y)
                    QCOMPARE(qAlpha(read.pixel(x, y)), 0);
                else
                    QCOMPARE(read.pixel(x, y), images[i].pixel(x, y));
            }
        }
    }
}

void TestImageFiles::singleIconHasTheStoredSize()
{
    // Header, one entry, info header, 16 colours, 4-bit pixels, 1-bit mask.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // Worked: 6 + 16 + 40, then 16 × 4 = 64 palette bytes, 32 × 32 / 2 = 512 pixel bytes and 32
    // rows of 4 mask bytes = 128, 766 in all.
    QCOMPARE(imagefiles::ico16({image}).size(), 6 + 16 + 40 + 64 + 512 + 128);
}

QTEST_MAIN(TestImageFiles)
#include "tst_imagefiles.moc"
