// The main window at start-up and a new game.
#include "fonts.h"
#include "form1probe.h"
#include "messageboxanswer.h"
#include "twips.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Opens the Options dialog (1) or the about box (2) by its button, or shows
// the result window (3) by ending a game.
QWidget* openTheWindow(Form1Probe& p, int window)
{
    // The result window appears only at a game's end, so a game is started first so that Game_over
    // has one to end.
    if (window == 3) {
        p.New_game();
        p.Game_over(1);
        return p.resultWindow();
    }
    // The window number doubles as the button index, 1 or 2. The cast gives both arms of the
    // conditional the common type QWidget*.
    p.tombol_Click(window);
    return window == 1 ? static_cast<QWidget*>(p.settingsDialog()) : p.aboutBox();
}

bool showsTile(Form1Probe& p, int k, int letter)
{
    // Matching cache keys mean the box shows the tile picture itself (or a copy sharing its data),
    // not merely a similar image.
    return p.box(k)->picture().cacheKey() == p.PIC(letter).cacheKey();
}

// Dark text on the light window behind a label.
bool isInk(const QImage& image, int x, int y)
{
    // For example, black has grey level 0 and counts as ink, while white has 255 and does not.
    return qGray(image.pixel(x, y)) < 128;
}

// Which columns of a label's drawing hold ink, from the left.
QList<bool> inkColumns(const QImage& image)
{
    // A column counts as ink if any pixel in it is dark.
    QList<bool> columns(image.width(), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            columns[x] = columns[x] || isInk(image, x, y);
    return columns;
}

int firstInkColumn(const QImage& image)
{
    // Returns -1 when the image holds no ink at all.
    return static_cast<int>(inkColumns(image).indexOf(true));
}

// Whether the label's text ends in a colon: its last glyph, the ink right
// of the last blank column, is two small dots one above the other.
bool endsInAColon(const QImage& image)
{
    // `last` is the rightmost ink column, and `first` is one past the blank column before it, so
    // the range from `first` to `last` is the final glyph.
    const QList<bool> columns = inkColumns(image);
    const int last = static_cast<int>(columns.lastIndexOf(true));
    const int first = static_cast<int>(columns.lastIndexOf(false, last)) + 1;
    int runs = 0;
    int longest = 0;
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = first; x <= last; ++x)
            ink = ink || isInk(image, x, y);
        // A blank row ends a run. `runs` counts each row where a new run begins, and `longest`
        // keeps the tallest run. For example, dots on rows 3–4 and 9–10 give runs = 2 and longest
        // = 2.
        run = ink ? run + 1 : 0;
        runs += run == 1;
        longest = std::max(longest, run);
    }
    // A colon is at most four columns wide and has exactly two runs of at most four rows each. The
    // `last >= 0` check rejects a label with no ink.
    return last >= 0 && last - first < 4 && runs == 2 && longest <= 4;
}

} // namespace

// Every slot builds its own local Form1, so no state carries from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void clientAreaIsFixed()
    {
        Form1 f;
        QCOMPARE(f.size(), QSize(530, 392));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void boxPlaces_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QPoint>("twipsPlace");
        QTest::addColumn<QPoint>("pixelPlace");
        // Pixel places are the twips divided by 15 and rounded: 160/15 ≈ 10.7 gives 11, 130/15 ≈
        // 8.7 gives 9, and 4760/15 ≈ 317.3 gives 317.
        QTest::newRow("box 1, top left") << 1 << QPoint(160, 130) << QPoint(11, 9);
        QTest::newRow("box 9, top right") << 9 << QPoint(4760, 130) << QPoint(317, 9);
        QTest::newRow("box 73, bottom left") << 73 << QPoint(160, 4730) << QPoint(11, 315);
        QTest::newRow("box 81, bottom right") << 81 << QPoint(4760, 4730) << QPoint(317, 315);
        QTest::newRow("box 41, centre") << 41 << QPoint(2460, 2430) << QPoint(164, 162);
    }

    void boxPlaces()
    {
        QFETCH(int, k);
        QFETCH(QPoint, twipsPlace);
        QFETCH(QPoint, pixelPlace);
        Form1 f;
        Form1Probe p{f};
        QCOMPARE(p.boxPlace(k), twipsPlace);
        QCOMPARE(p.box(k)->geometry(), QRect(pixelPlace, QSize(35, 35)));
    }

    void chequerShowsSOnEvenRowPlusColumn()
    {
        Form1 f;
        Form1Probe p{f};
        QVERIFY(!p.PIC(1).isNull());
        QVERIFY(!p.PIC(2).isNull());
        // Every box starts empty on the board. Its tile follows the parity of row plus column,
        // checked below at boxes 1, 2, 10 and 81.
        for (int k = 1; k <= board::BoxCount; ++k) {
            const bool even = (board::rowOf(k) + board::columnOf(k)) % 2 == 0;
            QVERIFY2(showsTile(p, k, even ? 1 : 2), qPrintable(QString::number(k)));
            QCOMPARE(p.Board()[k], std::int16_t(0));
        }
        QVERIFY(showsTile(p, 1, 1));
        QVERIFY(showsTile(p, 2, 2));
        QVERIFY(showsTile(p, 10, 2));
        QVERIFY(showsTile(p, 81, 1));
    }

    void startUpLabelsAndState()
    {
        Form1 f;
        Form1Probe p{f};
        QCOMPARE(p.namalbl(1)->text(), QStringLiteral("Ravuzu Radozo:"));
        QCOMPARE(p.namalbl(2)->text(), QStringLiteral("Player 2:"));
        QCOMPARE(p.Scorelbl(1)->text(), QStringLiteral("00"));
        QCOMPARE(p.Scorelbl(2)->text(), QStringLiteral("00"));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("None/Tuyul"));
        QCOMPARE(p.timelbl()->text(), QStringLiteral("00:00:00"));
        QCOMPARE(p.namalbl(1)->pos(), QPoint(376, 272));
        QCOMPARE(p.Scorelbl(2)->pos(), QPoint(464, 288));
        QCOMPARE(p.giliranlbl()->pos(), QPoint(224, 368));
        QCOMPARE(p.timelbl()->pos(), QPoint(448, 368));
        QCOMPARE(p.timelbl()->textColor(), QColor(0, 0, 255));
        QCOMPARE(p.Nama()[3], QStringLiteral("Com"));
        QCOMPARE(p.Mode(), std::int16_t(1));
        QCOMPARE(p.Target(), 0);
        // Hover 3 is the value the face tests pair with all-plain buttons, meaning no button is
        // hovered.
        QCOMPARE(p.Hover(), std::int16_t(3));
        QCOMPARE(f.Gamesselesai, std::int16_t(-1));
        QVERIFY(f.Sound);
        QVERIFY(!f.Hot);
        QVERIFY(!p.Timer1().isActive());
        QVERIFY(!p.Timer2().isActive());
        QCOMPARE(p.Timer1().interval(), 1000);
        QCOMPARE(p.Timer2().interval(), 500);
        QCOMPARE(p.tombol(0)->geometry(), QRect(368, 96, 150, 45));
        QCOMPARE(p.tombol(1)->toolTip(), QStringLiteral("Edit the configuration.."));
    }

    void releasesBeforeAGameChangeNothing()
    {
        Form1 f;
        Form1Probe p{f};
        // Before any game, a release on a box neither fills the board nor changes the tile.
        QTest::mouseRelease(p.box(41), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(p.Board()[41], std::int16_t(0));
        QVERIFY(showsTile(p, 41, 1));
    }

    void labelsShowNamesAsPlainText()
    {
        Form1 f;
        Form1Probe p{f};
        // If the markup were rendered, the label would fit a single bold "x". Being wider than
        // five x's shows that all eight characters are measured as plain text.
        p.Nama()[1] = QStringLiteral("<b>x</b>");
        p.New_game();
        QCOMPARE(p.namalbl(1)->textFormat(), Qt::PlainText);
        QCOMPARE(p.giliranlbl()->textFormat(), Qt::PlainText);
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("<b>x</b>"));
        // Sized to all eight characters, not to a bold "x".
        QVERIFY(p.giliranlbl()->width() > p.giliranlbl()->fontMetrics().horizontalAdvance("xxxxx"));
    }

    // The stored sizes hold for the stored texts, at start-up and when a new
    // game writes the same texts again.
    void labelsKeepTheirStoredSize()
    {
        Form1 f;
        Form1Probe p{f};
        // New_game writes these same texts again, so the stored boxes must survive it unchanged.
        const std::pair<LabelControl*, QRect> stored[] = {
            {p.namalbl(2), QRect(376, 288, 51, 13)},
            {p.Scorelbl(1), QRect(464, 272, 17, 16)},
            {p.Scorelbl(2), QRect(464, 288, 17, 16)},
        };
        for (const auto& [label, box] : stored)
            QCOMPARE(label->geometry(), box);
        p.New_game();
        for (const auto& [label, box] : stored)
            QCOMPARE(label->geometry(), box);
    }

    void labelsGrowWithTheirTextFromTheirCorner()
    {
        Form1 f;
        Form1Probe p{f};
        LabelControl* turn = p.giliranlbl();
        QCOMPARE(turn->geometry(), QRect(224, 368, 110, 24));
        // `room` is the space the stored layout leaves around the text; after the longer name, the
        // label must keep exactly that space around its new size hint.
        const QSize room = turn->size() - turn->sizeHint();
        p.Nama()[1] = QStringLiteral("A much longer name");
        p.New_game();
        QCOMPARE(turn->pos(), QPoint(224, 368));
        QCOMPARE(turn->size(), turn->sizeHint() + room);
        QVERIFY(turn->width() > 110);
        QCOMPARE(turn->height(), 24);
        // The first name, longer than the stored "Player 1:", from the start.
        QCOMPARE(p.namalbl(1)->pos(), QPoint(376, 272));
        QVERIFY(p.namalbl(1)->width() > 51);
        QCOMPARE(p.namalbl(1)->height(), 13);
    }

    void firstButtonStartsAGameWithoutAsking()
    {
        Form1 f;
        Form1Probe p{f};
        // With no game under way, the first button starts one without a question: Gamesselesai
        // goes from -1 to 0, boxes go blank, the turn label shows the name without its colon, and
        // Timer1 runs.
        QTest::mouseClick(p.tombol(0), Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f.Gamesselesai, std::int16_t(0));
        for (int k = 1; k <= board::BoxCount; ++k)
            QVERIFY(p.box(k)->picture().isNull());
        QCOMPARE(p.namalbl(1)->text(), QStringLiteral("Ravuzu Radozo:"));
        QCOMPARE(p.namalbl(2)->text(), QStringLiteral("Player 2:"));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Ravuzu Radozo"));
        QCOMPARE(p.timelbl()->text(), QStringLiteral("00:00:00"));
        QCOMPARE(p.Giliran(), std::int16_t(1));
        QVERIFY(p.Timer1().isActive());
    }

    void newGameResetsTheGameButKeepsSettings()
    {
        Form1 f;
        Form1Probe p{f};
        // Mixes game state and settings. The second New_game must clear the board, scores, turn,
        // hours and lines, but keep Mode, Target, Sound, Lastcell and the clock caption.
        p.New_game();
        p.Mode() = 2;
        p.Target() = 7;
        f.Sound = false;
        p.Lastcell() = 40;
        p.Board()[40] = board::S;
        p.Score()[1] = 3;
        p.Score()[3] = 2;
        p.Giliran() = 3;
        p.Hours() = 1;
        p.Scorelbl(1)->setCaption(QStringLiteral("3"));
        p.timelbl()->setCaption(QStringLiteral("01:02:03"));
        p.surface()->drawLine({422.5, 392.5}, {1572.5, 392.5});

        p.New_game();
        QCOMPARE(p.Board()[40], std::int16_t(0));
        QCOMPARE(p.Score()[1], std::int16_t(0));
        QCOMPARE(p.Score()[3], std::int16_t(0));
        QCOMPARE(p.Scorelbl(1)->text(), QStringLiteral("00"));
        QCOMPARE(p.Giliran(), std::int16_t(1));
        QCOMPARE(p.Hours(), std::int16_t(0));
        QVERIFY(p.surface()->lines().isEmpty());
        QCOMPARE(p.timelbl()->text(), QStringLiteral("01:02:03"));
        QCOMPARE(p.Mode(), std::int16_t(2));
        QCOMPARE(p.Target(), 7);
        QVERIFY(!f.Sound);
        QCOMPARE(p.Lastcell(), std::int16_t(40));
        // Against the computer the second label still names player 2 until the settings are
        // applied.
        QCOMPARE(p.namalbl(2)->text(), QStringLiteral("Player 2:"));
    }

    void questionDuringAGame_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("resets");
        QTest::newRow("yes starts a new game") << QMessageBox::Yes << true;
        QTest::newRow("no leaves the game") << QMessageBox::No << false;
    }

    void questionDuringAGame()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, resets);
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        p.Board()[5] = board::O;
        p.Giliran() = 2;
        p.Score()[2] = 4;
        p.surface()->drawLine({422.5, 392.5}, {1572.5, 392.5});

        // During a game the button asks first. Message boxes here do not block, so
        // answerOpenMessageBox answers the question after tombol_Click has returned.
        p.tombol_Click(0);
        const MessageBoxAnswer question = answerOpenMessageBox(answer);
        QVERIFY(question.shown);
        QCOMPARE(question.title, QStringLiteral("What's up Dog !!"));
        QCOMPARE(question.text, QStringLiteral("Are you serious to reset the game !!"));
        QCOMPARE(question.icon, QMessageBox::NoIcon);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QCOMPARE(p.Board()[5], resets ? std::int16_t(0) : std::int16_t(board::O));
        QCOMPARE(p.Giliran(), resets ? std::int16_t(1) : std::int16_t(2));
        QCOMPARE(p.Score()[2], resets ? std::int16_t(0) : std::int16_t(4));
        QCOMPARE(p.surface()->lines().isEmpty(), resets);
        // Timer1 keeps running whichever answer is given.
        QVERIFY(p.Timer1().isActive());
    }

    void newGameCancelsAPendingComputerMove()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        // Started by hand to stand for a pending computer move, which New_game must stop.
        p.Timer2().start();
        p.New_game();
        QVERIFY(!p.Timer2().isActive());
    }

    void linesLieAboveTheTiles()
    {
        Form1 f;
        Form1Probe p{f};
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // A line through the middle of box 1, which shows its S tile.
        p.surface()->drawLine({160, 392.5}, {685, 392.5});
        const QImage shot = f.grab().toImage();
        QCOMPARE(shot.pixelColor(27, 26), QColor(Qt::black));
        // A repaint keeps it.
        f.repaint();
        QCOMPARE(f.grab().toImage().pixelColor(27, 26), QColor(Qt::black));
    }

    void aMinimisedWindowComesBackWhenOpenedAgain_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("the Options dialog, by its button") << 1;
        QTest::newRow("the about box, by its button") << 2;
        QTest::newRow("the result window, by the next game's end") << 3;
    }

    // Window managers can minimise every window, those that offer no button
    // for it among them; opening one again must show it, not a task-bar entry.
    void aMinimisedWindowComesBackWhenOpenedAgain()
    {
        QFETCH(int, window);
        Form1 f;
        Form1Probe p{f};
        f.Sound = false;
        // QPointer detects deletion. Opening again must return the same object, restored and
        // visible.
        QPointer<QWidget> shown = openTheWindow(p, window);
        QVERIFY(shown);
        shown->showMinimized();
        QVERIFY(shown->isMinimized());

        QCOMPARE(openTheWindow(p, window), shown.data());
        QVERIFY(!shown->isMinimized());
        QVERIFY(shown->isVisible());
        shown->close();
    }

    void aWindowClosedAndAtOnceOpenedAgainStaysOpen_data()
    {
        aMinimisedWindowComesBackWhenOpenedAgain_data();
    }

    // A closed window is deleted only once control is back in the event
    // loop, as when two clicks are handled in one go: the opening that comes
    // first must build a fresh window, not show the one about to vanish.
    void aWindowClosedAndAtOnceOpenedAgainStaysOpen()
    {
        QFETCH(int, window);
        Form1 f;
        Form1Probe p{f};
        f.Sound = false;
        // The closed window's deferred delete has not run when the second opening happens.
        // Flushing DeferredDelete afterwards must remove only the old window and leave the new one
        // visible.
        QPointer<QWidget> closed = openTheWindow(p, window);
        closed->close();
        QPointer<QWidget> opened = openTheWindow(p, window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        opened->close();
    }

    void rightToLeftNamesReadFromTheLeft_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin") << QStringLiteral("Ann 12 abc");
        QTest::newRow("Hebrew first") << QStringLiteral("שלום 12 abc");
        QTest::newRow("Arabic first") << QStringLiteral("سلام 12 abc");
        QTest::newRow("Hebrew only") << QStringLiteral("שלום");
    }

    // The windows read left to right: a name that starts with a right-to-left
    // word still starts at its label's left edge, and its colon comes last.
    void rightToLeftNamesReadFromTheLeft()
    {
        QFETCH(QString, name);
        Form1 f;
        Form1Probe p{f};
        p.Nama()[1] = name;
        p.New_game();
        // Each label is grabbed on its own. Ink must start within one or two pixels of its left
        // edge whatever script the name begins with.
        const QImage nameLabel = p.namalbl(1)->grab().toImage();
        const QImage turnLabel = p.giliranlbl()->grab().toImage();
        QVERIFY(endsInAColon(nameLabel));
        QVERIFY2(firstInkColumn(nameLabel) <= 1,
                 qPrintable(QString::number(firstInkColumn(nameLabel))));
        QVERIFY2(firstInkColumn(turnLabel) <= 2,
                 qPrintable(QString::number(firstInkColumn(turnLabel))));
    }

    void closingTheMainWindowClosesTheOthers()
    {
        // On the heap with WA_DeleteOnClose, so closing deletes it. The QPointers accept either
        // deletion or hiding, and QTRY_VERIFY lets the event loop run until one is seen.
        auto* f = new Form1;
        f->setAttribute(Qt::WA_DeleteOnClose);
        Form1Probe p{*f};
        f->show();
        p.tombol_Click(2); // the about box
        p.tombol_Click(1); // the settings dialog
        QPointer<QWidget> about = p.aboutBox();
        QPointer<QWidget> settings = p.settingsDialog();
        f->close();
        QTRY_VERIFY(!about || !about->isVisible());
        QTRY_VERIFY(!settings || !settings->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
