/*
 * Draws the game's pictures with the art functions and checks them by sampling pixels: their
 * sizes, the grey grid on the board, the white areas where controls sit, how the three button
 * faces differ, and the colours of the letter tiles and application icon. The board is drawn once
 * in initTestCase and shared by the board tests, while the other pictures are drawn inside their
 * own tests. Colour classes use loose thresholds, except where grey and white are compared
 * exactly.
 */
#include "art_main.h"

#include <QtTest>

namespace {

// The x and y positions of the ten grid lines, 38 or 39 pixels apart, bounding nine cells each
// way.
const int gridX[] = {6, 44, 83, 121, 159, 198, 236, 275, 313, 351};
const int gridY[] = {6, 44, 83, 121, 160, 198, 236, 275, 313, 352};
const QRgb grey = qRgb(0xa8, 0xa8, 0xa8);
const QRgb white = qRgb(255, 255, 255);

bool onLine(const int (&lines)[10], int at)
{
    return std::find(std::begin(lines), std::end(lines), at) != std::end(lines);
}

int countPixels(const QImage& image, const std::function<bool(QRgb)>& wanted)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += wanted(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// Each class accepts a range of shades rather than one exact colour.
bool isRed(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80;
}
bool isBlue(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 100;
}
bool isLight(QRgb c)
{
    return qRed(c) >= 225 && qGreen(c) >= 225 && qBlue(c) >= 225;
}

} // namespace

class TestMainArt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boardGridIsGreyOnWhiteAtItsLines();
    void boardIsWhiteUnderControls_data();
    void boardIsWhiteUnderControls();
    void buttonFacesDifferAsTheirStatesSay_data();
    void buttonFacesDifferAsTheirStatesSay();
    void tilesAreColouredLettersOnLightGround();

private:
    QImage board_;
};

void TestMainArt::initTestCase()
{
    // Drawn once; every board test reads this copy.
    board_ = art::boardPicture();
    QCOMPARE(board_.size(), QSize(532, 393));
}

void TestMainArt::boardGridIsGreyOnWhiteAtItsLines()
{
    // Inside the grid only the lines are grey; the cells stay white so the
    // tiles' light ground blends in.
    for (int y = gridY[0]; y <= gridY[9]; ++y) {
        for (int x = gridX[0]; x <= gridX[9]; ++x) {
            // Grey exactly where either coordinate hits a line, including the outer frame at 6 and
            // at 351 or 352.
            const QRgb want = onLine(gridX, x) || onLine(gridY, y) ? grey : white;
            if (board_.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestMainArt::boardIsWhiteUnderControls_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("picture buttons") << QRect(368, 96, 150, 141);
    QTest::newRow("name and score labels") << QRect(376, 270, 140, 36);
    QTest::newRow("turn label") << QRect(224, 366, 140, 27);
    // This area reaches to x 530 and y 393, so the clock's area runs to the picture's bottom edge.
    QTest::newRow("clock") << QRect(446, 366, 84, 27);
}

void TestMainArt::boardIsWhiteUnderControls()
{
    QFETCH(QRect, area);
    const QImage under = board_.copy(area);
    QCOMPARE(countPixels(under, [](QRgb c) { return c != white; }), 0);
}

void TestMainArt::buttonFacesDifferAsTheirStatesSay_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("new game") << 0;
    QTest::newRow("options") << 1;
    QTest::newRow("about") << 2;
}

void TestMainArt::buttonFacesDifferAsTheirStatesSay()
{
    QFETCH(int, index);
    const QImage plain = art::buttonPlain(index);
    const QImage hover = art::buttonHover(index);
    const QImage pressed = art::buttonPressed(index);
    for (const QImage& face : {plain, hover, pressed}) {
        QCOMPARE(face.size(), QSize(150, 45));
        // The face minus its one-pixel border: equal non-white counts mean every border pixel is
        // white.
        const QImage ring = face.copy(1, 1, 148, 43);
        QCOMPARE(countPixels(face, [](QRgb c) { return c != white; }),
                 countPixels(ring, [](QRgb c) { return c != white; })); // white all round
    }
    // Plain: black caption only, no frame and no colour.
    QCOMPARE(countPixels(plain, [](QRgb c) { return qRed(c) != qBlue(c); }), 0);
    // Hover must have more than three times as many non-white pixels as the plain face.
    QVERIFY(countPixels(plain, [](QRgb c) { return c != white; }) <
            countPixels(hover, [](QRgb c) { return c != white; }) / 3);
    QCOMPARE(countPixels(hover, isRed), 0);
    // Only the pressed face turns the caption red.
    QVERIFY(countPixels(pressed, isRed) > 100);
    // The frame is the same in both: only the caption's colour changes.
    QCOMPARE(hover.pixel(75, 6), pressed.pixel(75, 6));
    QVERIFY(!isLight(hover.pixel(7, 24)));  // shadow along the left edge
    QVERIFY(!isLight(hover.pixel(60, 39))); // and along the lower one
    // The right edge and the top stay light, so the shadow falls on two sides only.
    QVERIFY(isLight(hover.pixel(146, 24)) && isLight(hover.pixel(60, 2)));
}

void TestMainArt::tilesAreColouredLettersOnLightGround()
{
    const QImage s = art::tileS();
    const QImage o = art::tileO();
    const QImage icon = art::appIcon();
    QCOMPARE(s.size(), QSize(33, 34));
    QCOMPARE(o.size(), QSize(33, 34));
    QCOMPARE(icon.size(), QSize(32, 32));
    for (const QImage& tile : {s, o}) {
        // Corners at 32 and 33 are the last column and row of a 33 × 34 tile.
        for (const QPoint corner : {QPoint(0, 0), QPoint(32, 0), QPoint(0, 33), QPoint(32, 33)})
            QVERIFY(isLight(tile.pixel(corner)));
    }
    QVERIFY(countPixels(s, isBlue) > 100);
    QCOMPARE(countPixels(s, isRed), 0);
    QVERIFY(countPixels(o, isRed) > 200);
    QCOMPARE(countPixels(o, isBlue), 0);
    // The icon carries both letter colours.
    QVERIFY(countPixels(icon, isBlue) > 30 && countPixels(icon, isRed) > 30);
}

QTEST_MAIN(TestMainArt)
#include "tst_mainart.moc"
