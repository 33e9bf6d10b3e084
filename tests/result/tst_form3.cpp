// The result window on its own: its pictures, the name drawn in its fixed
// box, and the clicks that close it or leave it open.
#include "fonts.h"
#include "form3.h"
#include "labelcontrol.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

namespace {

// Picture1 takes these as indices starting at 1. Win is also the picture that showResult uses when
// none is given.
constexpr int Win = 1; // Picture1 elements
constexpr int Loss = 2;
constexpr int Draw = 3;

// Label1's expected geometry is 225 wide and 42 tall at (248, 56), so its last pixels are x 472
// and y 97. The close-test rows at x 247 and y 98 lie one pixel outside it.
const QRect label1Box(248, 56, 225, 42);

// A result window as Game_over leaves it, shown on the screen.
QPointer<Form3> showResult(const QString& name, int picture = Win)
{
    // The window has no parent. The QPointer becomes null once the window is deleted, which the
    // close tests rely on.
    QPointer<Form3> w = new Form3();
    w->Label1()->setCaption(name);
    w->setPicture(w->Picture1(picture));
    w->show();
    return w;
}

// The name drawn over black, so that only its white letters show.
QRect nameInk(Form3& w)
{
    // Replacing the picture with black leaves white only where the name is drawn. The window keeps
    // showing black afterwards.
    QPixmap black(w.size());
    black.fill(Qt::black);
    w.setPicture(black);
    const QImage image = w.grab().toImage();
    // The union of a 1×1 rect for every pure-white pixel gives the name's bounding box. If no
    // pixel is white, the result stays an empty rect.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Counts the presses and releases an object receives.
class MouseCounter : public QObject {
public:
    int count = 0;

protected:
    // Only presses and releases are counted. Returning false lets every event carry on to the
    // window as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease)
            ++count;
        return false;
    }
};

} // namespace

// cleanup deletes w after every test. If a click already deleted the window, the QPointer is null,
// and deleting null does nothing.
class Form3Test : public QObject {
    Q_OBJECT

    QPointer<Form3> w;

private slots:
    void initTestCase() { fonts::installSubstitutes(); }
    void cleanup() { delete w; }

    void theStoredLayout()
    {
        w = showResult(QStringLiteral("Ann"));
        QCOMPARE(w->size(), QSize(480, 388));
        QCOMPARE(w->windowTitle(), QStringLiteral("Form3"));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->Label1()->geometry(), label1Box);
        QCOMPARE(w->Label1()->textColor(), QColor(Qt::white));
        QCOMPARE(w->Label1()->font().pixelSize(), 37);
        QVERIFY(w->Label1()->font().bold());
    }

    // The name's box keeps presses and releases from reaching the window.
    void theNameTakesItsOwnClicks()
    {
        w = showResult(QStringLiteral("Ann"));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        MouseCounter reachingTheWindow;
        w->installEventFilter(&reachingTheWindow);
        // A count of 0 means Label1 took both the press and the release, and neither propagated to
        // the window.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, label1Box.center());
        QCOMPARE(reachingTheWindow.count, 0);
        // (240, 70) lies left of the name's box (x 248), so the press and release both reach the
        // window, giving 2.
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, QPoint(240, 70));
        QCOMPARE(reachingTheWindow.count, 2); // the window's own surface
    }

    // Each point sits just outside the name's box or on the window's last column (479) or row
    // (387). Any button closes the window.
    void aClickOnTheWindowClosesIt_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("on the picture") << QPoint(100, 200) << Qt::LeftButton;
        QTest::newRow("just left of the name") << QPoint(247, 70) << Qt::LeftButton;
        QTest::newRow("just below the name") << QPoint(300, 98) << Qt::LeftButton;
        QTest::newRow("white strip at the right") << QPoint(479, 200) << Qt::LeftButton;
        QTest::newRow("white strip at the bottom") << QPoint(200, 387) << Qt::LeftButton;
        QTest::newRow("right button") << QPoint(100, 200) << Qt::RightButton;
        QTest::newRow("middle button") << QPoint(100, 200) << Qt::MiddleButton;
    }

    void aClickOnTheWindowClosesIt()
    {
        QFETCH(QPoint, at);
        QFETCH(Qt::MouseButton, button);
        w = showResult(QStringLiteral("Ann"));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->windowHandle(), button, {}, at);
        // Runs pending deferred deletions, so that a window deleted with deleteLater is gone
        // before w is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }

    // The window stays open unless the press and release both land on its own surface. The name's
    // box takes clicks even when the name is empty.
    void clicksThatLeaveTheWindowOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<Qt::MouseButton>("button");
        const QPoint centre = label1Box.center();
        const QPoint picture(100, 200);
        QTest::newRow("on the name") << "Ann" << centre << centre << Qt::LeftButton;
        QTest::newRow("top left corner of the name's box")
            << "Ann" << label1Box.topLeft() << label1Box.topLeft() << Qt::LeftButton;
        QTest::newRow("bottom right corner, right button")
            << "Ann" << label1Box.bottomRight() << label1Box.bottomRight() << Qt::RightButton;
        QTest::newRow("the empty name's box after a draw")
            << "" << centre << centre << Qt::LeftButton;
        QTest::newRow("pressed on the name, released on the picture")
            << "Ann" << centre << picture << Qt::LeftButton;
        QTest::newRow("pressed on the picture, released on the name")
            << "Ann" << picture << centre << Qt::LeftButton;
        QTest::newRow("pressed on the picture, released off the window")
            << "Ann" << picture << QPoint(600, 200) << Qt::LeftButton;
    }

    void clicksThatLeaveTheWindowOpen()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(Qt::MouseButton, button);
        w = showResult(name);
        QWindow* window = w->windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mousePress(window, button, {}, pressAt);
        // Releasing outside the window makes QTest warn. Marking the warning as expected keeps it
        // out of the log, and the test fails if the warning does not come.
        if (!w->rect().contains(releaseAt))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        QTest::mouseRelease(window, button, {}, releaseAt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w && w->isVisible());
    }

    void aNameIsShownAsPlainText()
    {
        w = showResult(QStringLiteral("<b>x</b>"));
        QCOMPARE(w->Label1()->caption(), QStringLiteral("<b>x</b>"));
        // Read as markup it would be a single bold x.
        const QRect ink = nameInk(*w);
        QVERIFY2(ink.width() > 3 * QFontMetrics(w->Label1()->font()).horizontalAdvance('x'),
                 qPrintable(QString::number(ink.width())));
    }

    void aLongNameStaysInsideTheBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the default name") << "Ravuzu Radozo";
        QTest::newRow("a little too wide") << "Ravuzu Radozo Radozo";
        QTest::newRow("far too wide") << QString(120, 'W');
        QTest::newRow("no spaces to break at") << QString(40, 'm');
    }

    // However wide the name, the label keeps its geometry and no white pixel falls outside
    // label1Box.
    void aLongNameStaysInsideTheBox()
    {
        QFETCH(QString, name);
        w = showResult(name);
        QCOMPARE(w->Label1()->geometry(), label1Box);
        const QRect ink = nameInk(*w);
        QVERIFY(!ink.isEmpty());
        // On failure, the message prints the ink rectangle.
        QVERIFY2(label1Box.contains(ink), qPrintable(QString("ink %1,%2 %3x%4")
                                                         .arg(ink.x())
                                                         .arg(ink.y())
                                                         .arg(ink.width())
                                                         .arg(ink.height())));
    }

    void aNameStaysCentredWhateverItsScript_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin") << "Ann 12";
        QTest::newRow("Hebrew first") << "שלום 12 abc";
        QTest::newRow("Arabic first") << "سلام 12 abc";
    }

    void aNameStaysCentredWhateverItsScript()
    {
        QFETCH(QString, name);
        w = showResult(name);
        const QRect ink = nameInk(*w);
        QVERIFY(!ink.isEmpty());
        // label1Box.center().x() is 248 + 224 / 2 = 360. Names that start in a right-to-left
        // script must still have their ink centred within 2 pixels of it.
        const int offset = ink.center().x() - label1Box.center().x();
        QVERIFY2(qAbs(offset) <= 2, qPrintable(QString::number(offset)));
    }

    // Each picture unscaled at the top left, white in the strips it leaves.
    void picturesShowUnscaledOverWhite_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QSize>("size");
        // Every picture is 479 wide, leaving column 479 uncovered. The heights 385, 380 and 384
        // leave strips below, up to the window's height of 388.
        QTest::newRow("Win_picture") << Win << QSize(479, 385);
        QTest::newRow("Loss_picture, 32 bits, shown opaque") << Loss << QSize(479, 380);
        QTest::newRow("Draw_picture") << Draw << QSize(479, 384);
    }

    void picturesShowUnscaledOverWhite()
    {
        QFETCH(int, element);
        QFETCH(QSize, size);
        w = showResult(QString(), element);
        const QImage picture = w->Picture1(element).toImage();
        QCOMPARE(picture.size(), size);
        // Both sides are converted to RGB32 so the comparison ignores alpha and format
        // differences.
        const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(QRect(QPoint(0, 0), size)),
                 picture.convertToFormat(QImage::Format_RGB32));
        for (int y = 0; y < shown.height(); ++y)
            QCOMPARE(shown.pixel(479, y), qRgb(255, 255, 255));
        // Every row from the picture's height down to the window's last row must be white.
        for (int y = size.height(); y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixel(x, y), qRgb(255, 255, 255));
    }

    // The loss picture's fourth bytes are all 0; they are no transparency.
    void theLossPictureReadsOpaque()
    {
        QFile file(QStringLiteral(":/pictures/Loss_picture.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bmp = file.readAll();
        const auto at16 = [&](int o) { return qFromLittleEndian<quint16>(bmp.constData() + o); };
        const auto at32 = [&](int o) { return qFromLittleEndian<quint32>(bmp.constData() + o); };
        // In the BMP header, offset 28 holds the bits per pixel and offset 10 holds where the
        // pixel data starts.
        QCOMPARE(at16(28), quint16(32));
        const quint32 pixels = at32(10);
        // The file ends exactly after 479 × 380 four-byte pixels, so stepping by 4 from pixels + 3
        // visits each pixel's fourth byte.
        QCOMPARE(quint32(bmp.size()), pixels + 479u * 380u * 4u);
        for (quint32 i = pixels + 3; i < quint32(bmp.size()); i += 4)
            QCOMPARE(bmp[int(i)], '\0');

        const QImage image(QStringLiteral(":/pictures/Loss_picture.bmp"));
        QCOMPARE(image.size(), QSize(479, 380));
        // Qt loads the picture without an alpha channel, so after conversion every pixel has alpha
        // 255.
        QVERIFY(!image.hasAlphaChannel());
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                QCOMPARE(qAlpha(argb.pixel(x, y)), 255);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn.
QTEST_MAIN(Form3Test)
#include "tst_form3.moc"
