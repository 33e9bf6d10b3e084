// Fitting a name into the result window's fixed, one-line name box.
#include "fonts.h"
#include "namefit.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Width in pixels that the fitted text must not exceed; it is the same 225 as the width of the
// result window's name box.
const int BoxWidth = 225;
// Smallest pixel size the fit may shrink to; a name still too wide at this size is cut instead.
const int Smallest = 20;

QFont nameFont()
{
    return fonts::designFont(QStringLiteral("Times New Roman"), 27.75, true);
}

// Width in pixels of the fitted text when drawn in the fitted font.
int advance(const namefit::Fitted& f)
{
    return QFontMetrics(f.font).horizontalAdvance(f.text);
}

} // namespace

class NameFitTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test, so all the measurements below use the substituted fonts.
    void initTestCase() { fonts::installSubstitutes(); }

    void aNameThatFitsKeepsItsFont()
    {
        const auto fitted =
            namefit::fitToWidth(QStringLiteral("Ann"), nameFont(), BoxWidth, Smallest);
        QCOMPARE(fitted.font.pixelSize(), 37);
        QCOMPARE(fitted.text, QStringLiteral("Ann"));
    }

    void aWiderNameIsDrawnAtTheLargestSizeThatFits()
    {
        const QString name = QStringLiteral("Ravuzu Radozo Radozo");
        // Guards the premise: the name must overflow at full size, or this test would pass without
        // any shrinking.
        QVERIFY(QFontMetrics(nameFont()).horizontalAdvance(name) > BoxWidth);
        const auto fitted = namefit::fitToWidth(name, nameFont(), BoxWidth, Smallest);
        QCOMPARE(fitted.text, name);
        QVERIFY(fitted.font.pixelSize() >= Smallest);
        QVERIFY(advance(fitted) <= BoxWidth);
        // One pixel larger must overflow again, which shows the chosen size is the largest that
        // fits rather than just any size that fits.
        QFont larger = fitted.font;
        larger.setPixelSize(fitted.font.pixelSize() + 1);
        QVERIFY(QFontMetrics(larger).horizontalAdvance(name) > BoxWidth);
    }

    void aNameTooWideEvenSmallIsCutWithAnEllipsis()
    {
        const QString name(60, 'W');
        const auto fitted = namefit::fitToWidth(name, nameFont(), BoxWidth, Smallest);
        QCOMPARE(fitted.font.pixelSize(), Smallest);
        QVERIFY(fitted.text.endsWith(QChar(0x2026)));
        // Without its ellipsis the text must be a prefix of the name, so the cut keeps the start.
        QVERIFY(name.startsWith(fitted.text.chopped(1)));
        QVERIFY(advance(fitted) <= BoxWidth);
    }
};

QTEST_MAIN(NameFitTest)
#include "tst_namefit.moc"
