// The end of a game: Game_over's result table, the clock and state it stops
// or keeps, and the result window: one instance, its picture, its name, and
// the clicks that close it.
#include "fonts.h"
#include "form1probe.h"
#include "form3.h"
#include "module1.h"
#include "soundrecorder.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

// Indexes passed to Form3::Picture1 to pick the win, loss or draw picture; the result table's
// picture column holds these values.
constexpr int Win = 1;
constexpr int Loss = 2;
constexpr int Draw = 3;

// Name label geometry inside the result window: it spans x 248 to 472 and y 56 to 97, because
// QRect's right and bottom edges are x + width - 1 and y + height - 1.
const QRect label1Box(248, 56, 225, 42);

// A main window with a game running, whose two names tell the rows apart.
void startGame(Form1Probe& p, int mode)
{
    p.Nama()[1] = QStringLiteral("Ann");
    p.Nama()[2] = QStringLiteral("Bob");
    p.Mode() = static_cast<std::int16_t>(mode);
    p.New_game();
}

QList<Form3*> resultWindows()
{
    QList<Form3*> found;
    // Only top-level Form3 windows that are not closing are counted, so a window already on its
    // way out is not seen as open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form3 = qobject_cast<Form3*>(w); form3 && !form3->isClosing())
            found.append(form3);
    return found;
}

void click(Form3* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // Clicks through the native window handle, so the window must have been shown first.
    QTest::mouseClick(w->windowHandle(), button, {}, at);
    // Flushes deferred deletions, so that a window the click schedules for deletion is gone before
    // the caller checks it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window drawn over black, so that only the white name shows.
QImage nameOnBlack(Form3* w)
{
    // Replacing the picture with solid black leaves the name's white text as the only white pixels
    // in the grab.
    QPixmap black(w->size());
    black.fill(Qt::black);
    w->setPicture(black);
    return w->grab().toImage();
}

QRect whiteInk(const QImage& image)
{
    // Starts as a null rectangle, and each union with a white pixel grows it to their bounding
    // box; it stays empty if no pixel is white.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Exercises the end of a game on a real Form1 through Form1Probe, with Module1's sound requests
// routed to a SoundRecorder.
class ResultTest : public QObject {
    Q_OBJECT

    SoundRecorder sounds;

  private slots:
    void initTestCase()
    {
        fonts::installSubstitutes();
        // Module1 hands its sounds to this recorder until cleanupTestCase clears the player again.
        Module1::setPlayer(&sounds);
    }
    void init()
    {
        // Each test starts with no recorded sounds and no hook to run when a sound is played.
        sounds.ids.clear();
        sounds.onPlay = nullptr;
    }
    // Deletes any result window a test leaves open, so resultWindows() in the next test sees only
    // that test's windows.
    void cleanup() { qDeleteAll(resultWindows()); }
    void cleanupTestCase() { Module1::setPlayer(nullptr); }

    void resultTable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("sound");
        // The columns are the game mode, Game_over's argument, the expected caption, the picture
        // index and the single sound id. In mode 2, results 3 and 2 both show player 1's name with
        // the loss picture and sound 1.
        QTest::newRow("two players, draw: no name, the end sound") << 1 << 0 << "" << Draw << 3;
        QTest::newRow("two players, player 1 wins") << 1 << 1 << "Ann" << Win << 3;
        QTest::newRow("two players, player 2 wins") << 1 << 2 << "Bob" << Win << 3;
        QTest::newRow("two players, the computer after a mode change")
            << 1 << 3 << "Com" << Win << 3;
        QTest::newRow("computer, draw: the defeat sound") << 2 << 0 << "" << Draw << 1;
        QTest::newRow("computer, player 1 wins") << 2 << 1 << "Ann" << Win << 3;
        QTest::newRow("computer wins: player 1's name") << 2 << 3 << "Ann" << Loss << 1;
        QTest::newRow("computer, player 2 after a mode change: a loss")
            << 2 << 2 << "Ann" << Loss << 1;
    }

    void resultTable()
    {
        QFETCH(int, mode);
        QFETCH(int, result);
        QFETCH(QString, name);
        QFETCH(int, picture);
        QFETCH(int, sound);
        Form1 f;
        Form1Probe p{f};
        startGame(p, mode);
        p.Game_over(result);
        Form3* w = p.resultWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Label1()->caption(), name);
        QVERIFY(!w->picture().isNull());
        // Equal cache keys show that the displayed pixmap shares its data with the one Picture1
        // returns, not merely that it looks the same.
        QCOMPARE(w->picture().cacheKey(), w->Picture1(picture).cacheKey());
        QCOMPARE(sounds.ids, QList<int>{sound});
    }

    // Reuses the same rows; the sound column is left unread here.
    void soundOffShowsTheSameWindowSilently_data() { resultTable_data(); }

    void soundOffShowsTheSameWindowSilently()
    {
        QFETCH(int, mode);
        QFETCH(int, result);
        QFETCH(QString, name);
        QFETCH(int, picture);
        Form1 f;
        Form1Probe p{f};
        startGame(p, mode);
        // Sound is switched off after New_game and just before the game ends.
        f.Sound = false;
        p.Game_over(result);
        Form3* w = p.resultWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Label1()->caption(), name);
        QCOMPARE(w->picture().cacheKey(), w->Picture1(picture).cacheKey());
        QVERIFY(sounds.ids.isEmpty());
    }

    void theWinningMoveEndsTheGameAndKeepsThePosition()
    {
        Form1 f;
        Form1Probe p{f};
        startGame(p, 1);
        // Target is set to 1 before the moves. S at box 1, O at box 2 and S at box 3 make row 1
        // read S-O-S, which scores 1 and ends the game.
        p.Target() = 1;
        p.box_MouseUp(1, 1);
        p.box_MouseUp(2, 2);
        // Setting the clock caption just before the last move lets the test see that the game's
        // end leaves it unchanged.
        p.timelbl()->setCaption(QStringLiteral("00:01:07"));
        p.box_MouseUp(3, 1);

        QCOMPARE(f.Gamesselesai, std::int16_t(-1));
        QVERIFY(!p.Timer1().isActive());
        QCOMPARE(p.timelbl()->caption(), QStringLiteral("00:01:07"));
        QCOMPARE(p.giliranlbl()->caption(), QStringLiteral("Ann"));
        QCOMPARE(p.Scorelbl(1)->caption(), QStringLiteral("1"));
        // Exactly one line is drawn, for the single S-O-S.
        QCOMPARE(p.surface()->lines().size(), 1);
        QCOMPARE(p.box(3)->picture().cacheKey(), p.PIC(1).cacheKey());
        QCOMPARE(p.resultWindow()->Label1()->caption(), QStringLiteral("Ann"));
        // The click of the last letter, then the end sound.
        QCOMPARE(sounds.ids, (QList<int>{2, 2, 2, 3}));
        // The board refuses further letters.
        p.box_MouseUp(40, 1);
        QCOMPARE(p.Board()[40], board::Empty);
    }

    void gameOverLeavesTheComputerTimerAlone()
    {
        Form1 f;
        Form1Probe p{f};
        startGame(p, 2);
        // Started by hand so the test can see Game_over stop Timer1 while Timer2 keeps running; it
        // is stopped again before f is destroyed.
        p.Timer2().start();
        p.Game_over(3);
        QVERIFY(!p.Timer1().isActive());
        QVERIFY(p.Timer2().isActive());
        p.Timer2().stop();
    }

    void theWindowIsCentredOnTheMainWindow()
    {
        Form1 f;
        Form1Probe p{f};
        f.move(100, 80);
        f.show();
        // Showing and exposing the main window first gives it a real frame geometry for the result
        // window to centre on.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        startGame(p, 1);
        p.Game_over(1);
        Form3* w = p.resultWindow();
        QCOMPARE(w->size(), QSize(480, 388));
        QCOMPARE(w->windowTitle(), QStringLiteral("Form3"));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        // With no parent the window is top level on its own, which is why resultWindows() searches
        // the top-level widgets.
        QVERIFY(!w->parentWidget());
        // The centres may differ by at most one pixel in total, counting both axes.
        const QPoint offset = w->frameGeometry().center() - f.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 1,
                 qPrintable(QString("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void anOpenWindowIsReusedInPlace()
    {
        Form1 f;
        Form1Probe p{f};
        startGame(p, 1);
        p.Game_over(2);
        Form3* first = p.resultWindow();
        const QPoint place = first->pos();

        // A new game leaves the window open; the main window moves meanwhile.
        p.New_game();
        QVERIFY(first->isVisible());
        // Moving the main window before the second Game_over shows that a reused window is not
        // re-centred.
        f.move(f.pos() + QPoint(60, 40));
        p.Game_over(0);

        QCOMPARE(p.resultWindow(), first);
        QCOMPARE(resultWindows().size(), 1);
        QCOMPARE(first->pos(), place);
        QVERIFY(first->isVisible());
        QCOMPARE(first->Label1()->caption(), QString());
        QCOMPARE(first->picture().cacheKey(), first->Picture1(Draw).cacheKey());
        // Both calls play sound 3: the win by player 2 and then the draw, both in two-player mode.
        QCOMPARE(sounds.ids, (QList<int>{3, 3}));
    }

    // The old program let a click on the window run while the end sound
    // started; should one close it, the result still shows, in a fresh window.
    void aWindowClosedWhileTheSoundStartsIsShownAfresh()
    {
        Form1 f;
        Form1Probe p{f};
        startGame(p, 2);
        f.Sound = false;
        p.Game_over(1);
        // A QPointer turns null when its window is deleted, which the test checks once Game_over
        // returns.
        QPointer<Form3> old = p.resultWindow();
        old->show();
        QVERIFY(QTest::qWaitForWindowExposed(old));
        f.Sound = true;
        // This hook runs inside Game_over(3) when the sound is played, so the click deletes the
        // old window while Game_over is still running.
        sounds.onPlay = [&] { click(old, QPoint(10, 10)); };
        p.Game_over(3);

        QVERIFY(!old);
        Form3* shown = p.resultWindow();
        QVERIFY(shown && shown->isVisible() && !shown->isClosing());
        QCOMPARE(shown->Label1()->caption(), QStringLiteral("Ann"));
        // Mode 2 with result 3 is the computer's win, which shows player 1's name with the loss
        // picture, as in the result table.
        QCOMPARE(shown->picture().cacheKey(), shown->Picture1(Loss).cacheKey());
        QCOMPARE(resultWindows().size(), 1);
    }

    void aClickOnTheWindowClosesIt_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Qt::MouseButton>("button");
        // The points sit just outside label1Box or at the window's edge: 247 is one left of x 248,
        // and 98 is one below the last row 97. 479 and 387 are the last column and row of the 480
        // by 388 window.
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
        Form1 f;
        Form1Probe p{f};
        startGame(p, 1);
        // A letter placed before the game ends, used to check that closing the window leaves the
        // board as it was.
        p.box_MouseUp(41, 1);
        p.Game_over(1);
        QVERIFY(QTest::qWaitForWindowExposed(p.resultWindow()));
        click(p.resultWindow(), at, button);
        QVERIFY(!p.resultWindow());
        QCOMPARE(p.box(41)->picture().cacheKey(), p.PIC(1).cacheKey());
    }

    void aClickOnTheNameDoesNothing_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Qt::MouseButton>("button");
        // The centre and both corners lie inside label1Box, and bottomRight is 472, 97 by QRect's
        // convention. The last row shows that the label still takes the click when a draw leaves
        // it empty.
        QTest::newRow("centre of the name") << 1 << label1Box.center() << Qt::LeftButton;
        QTest::newRow("top left corner of the box") << 1 << label1Box.topLeft() << Qt::LeftButton;
        QTest::newRow("bottom right corner of the box")
            << 1 << label1Box.bottomRight() << Qt::RightButton;
        QTest::newRow("empty box after a draw") << 0 << label1Box.center() << Qt::LeftButton;
    }

    void aClickOnTheNameDoesNothing()
    {
        QFETCH(int, result);
        QFETCH(QPoint, at);
        QFETCH(Qt::MouseButton, button);
        Form1 f;
        Form1Probe p{f};
        startGame(p, 1);
        p.Game_over(result);
        QVERIFY(QTest::qWaitForWindowExposed(p.resultWindow()));
        click(p.resultWindow(), at, button);
        QVERIFY(p.resultWindow() && p.resultWindow()->isVisible());
    }

    void aNameIsShownAsPlainText()
    {
        Form1 f;
        Form1Probe p{f};
        startGame(p, 1);
        p.Nama()[1] = QStringLiteral("<b>x</b>");
        p.Game_over(1);
        Form3* w = p.resultWindow();
        QCOMPARE(w->Label1()->caption(), QStringLiteral("<b>x</b>"));
        // Drawn as markup it would be a single bold x.
        const QRect ink = whiteInk(nameOnBlack(w));
        // Drawn literally, the eight characters are far wider than three advances of x, a width
        // that a single x cannot reach.
        QVERIFY2(ink.width() > 3 * QFontMetrics(w->Label1()->font()).horizontalAdvance('x'),
                 qPrintable(QString::number(ink.width())));
    }

    void aLongNameStaysInsideTheBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the default name") << "Ravuzu Radozo";
        QTest::newRow("a little too wide") << "Ravuzu Radozo Radozo";
        // Rows of wide letters with no space, so no word wrap could bring them inside the box.
        QTest::newRow("far too wide") << QString(120, 'W');
        QTest::newRow("no spaces to break at") << QString(40, 'm');
    }

    void aLongNameStaysInsideTheBox()
    {
        QFETCH(QString, name);
        Form1 f;
        Form1Probe p{f};
        startGame(p, 1);
        p.Nama()[1] = name;
        p.Game_over(1);
        Form3* w = p.resultWindow();
        // The label keeps its fixed geometry whatever the name; only the text inside it is fitted.
        QCOMPARE(w->Label1()->geometry(), label1Box);
        const QRect ink = whiteInk(nameOnBlack(w));
        // Some ink must show, so that an invisible name cannot pass the containment check by
        // default.
        QVERIFY(!ink.isEmpty());
        QVERIFY2(label1Box.contains(ink), qPrintable(QString("ink %1,%2 %3x%4")
                                                         .arg(ink.x())
                                                         .arg(ink.y())
                                                         .arg(ink.width())
                                                         .arg(ink.height())));
    }

    // Each picture unscaled at the top left, white in the strips it leaves.
    void picturesShowUnscaledOverWhite_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QSize>("size");
        // Every picture is 479 wide, one less than the 480-wide window, so column 479 stays white.
        // Heights 385, 380 and 384 leave 3, 8 and 4 white rows of the window's 388.
        QTest::newRow("Win_picture") << Win << QSize(479, 385);
        QTest::newRow("Loss_picture, 32 bits, shown opaque") << Loss << QSize(479, 380);
        QTest::newRow("Draw_picture") << Draw << QSize(479, 384);
    }

    void picturesShowUnscaledOverWhite()
    {
        QFETCH(int, element);
        QFETCH(QSize, size);
        Form3 w;
        const QImage picture = w.Picture1(element).toImage();
        QCOMPARE(picture.size(), size);
        w.setPicture(w.Picture1(element));
        // Both images are converted to RGB32 so that the comparison ignores differences of alpha
        // and format between the grab and the picture.
        const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(QRect(QPoint(0, 0), size)),
                 picture.convertToFormat(QImage::Format_RGB32));
        for (int y = 0; y < shown.height(); ++y)
            QCOMPARE(shown.pixel(479, y), qRgb(255, 255, 255));
        for (int y = size.height(); y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixel(x, y), qRgb(255, 255, 255));
    }

    // The loss picture's fourth bytes are all 0; they are no transparency.
    void theLossPictureReadsOpaque()
    {
        // Reads the raw file to check the BMP header fields: bits per pixel at offset 28 and the
        // offset of the pixel data at 10.
        QFile file(QStringLiteral(":/pictures/Loss_picture.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bmp = file.readAll();
        const auto at16 = [&](int o) { return qFromLittleEndian<quint16>(bmp.constData() + o); };
        const auto at32 = [&](int o) { return qFromLittleEndian<quint32>(bmp.constData() + o); };
        QCOMPARE(at16(28), quint16(32));
        const quint32 pixels = at32(10);
        // The file size must equal the data offset plus 479 × 380 pixels of 4 bytes each, so the
        // loop below walks exactly the pixel data.
        QCOMPARE(quint32(bmp.size()), pixels + 479u * 380u * 4u);
        // Starting three bytes into the data and stepping by 4 visits the fourth byte of each
        // pixel.
        for (quint32 i = pixels + 3; i < quint32(bmp.size()); i += 4)
            QCOMPARE(bmp[int(i)], '\0');

        const QImage image(QStringLiteral(":/pictures/Loss_picture.bmp"));
        QCOMPARE(image.size(), QSize(479, 380));
        // QImage must read the picture as opaque even though those bytes are 0, which as alpha
        // would mean fully transparent.
        QVERIFY(!image.hasAlphaChannel());
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                QCOMPARE(qAlpha(argb.pixel(x, y)), 255);
    }
};

QTEST_MAIN(ResultTest)
#include "tst_result.moc"
