// Placing letters: the human's release, the computer's placement, and the
// line check that scores, draws and passes the turn.
#include "boardtext.h"
#include "fakeplayer.h"
#include "fonts.h"
#include "form1probe.h"

#include <QTest>

namespace {

// Fills the board from nine rows of 'S', 'O' and '.'.
void setBoard(Form1Probe& p, const QStringList& rows)
{
    // Replaces the game's board array through the probe, so a test can set up a position without
    // playing the moves that lead to it.
    p.Board() = boardFromRows(rows);
}

// Nine board rows: those given on top, empty ones below.
QStringList topRows(QStringList rows)
{
    // Pads with empty rows until there are board::Side of them; a list that is already long enough
    // comes back unchanged. With nine rows, {"SO......."} gains eight rows of dots.
    while (rows.size() < board::Side)
        rows.append(QString(board::Side, QLatin1Char('.')));
    return rows;
}

// The pixel point where a drawn line is expected to start or end for box k, taken from its column
// and row. For column 1, x = (160 + 262.5) / 15 ≈ 28.17, and for row 1, y = (130 + 262.5) / 15 ≈
// 26.17. Each further column or row adds 575 / 15 ≈ 38.33.
QPointF centre(int k)
{
    return {(160 + 575 * (board::columnOf(k) - 1) + 262.5) / 15.0,
            (130 + 575 * (board::rowOf(k) - 1) + 262.5) / 15.0};
}

} // namespace

// Each test builds its own Form1 and probe. The FakePlayer member collects the sounds the game
// plays, and init empties it so that every test sees only its own sounds.
class PlacingTest : public QObject {
    Q_OBJECT

    FakePlayer player;

private slots:
    void initTestCase() { fonts::installSubstitutes(); }
    void init() { player.images.clear(); }

    // The left button places S (1) and the right button places O (2). Held modifier keys must not
    // change which letter goes down.
    void releasePlacesTheButtonsLetter_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("letter");
        QTest::newRow("left gives S") << Qt::LeftButton << Qt::KeyboardModifiers() << 1;
        QTest::newRow("right gives O") << Qt::RightButton << Qt::KeyboardModifiers() << 2;
        QTest::newRow("shift changes nothing")
            << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
        QTest::newRow("ctrl alt change nothing")
            << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << 2;
    }

    void releasePlacesTheButtonsLetter()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, letter);
        Form1 f;
        Form1Probe p{f};
        // New_game must come first; without a running game, placement is refused, as
        // putLetterRefusesAndPlaysNoSound shows.
        p.New_game();
        QTest::mouseRelease(p.box(23), button, modifiers, QPoint(5, 5));
        QCOMPARE(p.Board()[23], std::int16_t(letter));
        QCOMPARE(p.box(23)->picture().cacheKey(), p.PIC(letter).cacheKey());
        QCOMPARE(p.Lastcell(), std::int16_t(23));
        // The placement plays exactly one sound, with id 2. No line was made, so the turn passes
        // to player 2 and the turn label shows that player.
        QCOMPARE(player.ids(), QList<int>{2});
        QCOMPARE(p.Giliran(), std::int16_t(2));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Player 2"));
    }

    // Each row breaks exactly one condition for placing: the game has ended, the computer is to
    // move (3), the box is taken, or the button is neither left nor right.
    void refusedReleasesChangeNothing_data()
    {
        QTest::addColumn<bool>("gameRuns");
        QTest::addColumn<int>("giliran");
        QTest::addColumn<bool>("boxFilled");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("no game") << false << 1 << false << Qt::LeftButton;
        QTest::newRow("computer's turn") << true << 3 << false << Qt::LeftButton;
        QTest::newRow("filled box") << true << 1 << true << Qt::RightButton;
        QTest::newRow("middle button") << true << 1 << false << Qt::MiddleButton;
    }

    void refusedReleasesChangeNothing()
    {
        QFETCH(bool, gameRuns);
        QFETCH(int, giliran);
        QFETCH(bool, boxFilled);
        QFETCH(Qt::MouseButton, button);
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        p.Giliran() = std::int16_t(giliran);
        // Lastcell is set to 5 so that a refused release that still touched it would show up in
        // the check below.
        p.Lastcell() = 5;
        if (!gameRuns)
            f.Gamesselesai = -1;
        if (boxFilled)
            p.Board()[30] = board::S;
        const auto before = p.Board()[30];
        QTest::mouseRelease(p.box(30), button, {}, QPoint(5, 5));
        // A refused release leaves the box, Lastcell and the turn as they were, and plays no
        // sound.
        QCOMPARE(p.Board()[30], before);
        QCOMPARE(p.Lastcell(), std::int16_t(5));
        QCOMPARE(p.Giliran(), std::int16_t(giliran));
        QVERIFY(player.images.isEmpty());
    }

    void soundOffPlacesSilently()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        // With sound off, the letter is still placed, but nothing reaches the player.
        f.Sound = false;
        QTest::mouseRelease(p.box(1), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(p.Board()[1], std::int16_t(board::S));
        QVERIFY(player.images.isEmpty());
    }

    // Put_letter, the path the computer's placement takes, applies the same refusals as a release.
    // It passes the turn like a release does, but it plays no sound even with Sound on.
    void putLetterRefusesAndPlaysNoSound()
    {
        Form1 f;
        Form1Probe p{f};
        p.Put_letter(10, board::S); // no game yet
        QCOMPARE(p.Board()[10], std::int16_t(0));
        p.New_game();
        p.Board()[10] = board::O;
        p.Put_letter(10, board::S); // taken
        QCOMPARE(p.Board()[10], std::int16_t(board::O));
        QCOMPARE(p.Giliran(), std::int16_t(1));
        p.Put_letter(11, board::S);
        QCOMPARE(p.Board()[11], std::int16_t(board::S));
        QCOMPARE(p.Lastcell(), std::int16_t(11));
        QCOMPARE(p.Giliran(), std::int16_t(2));
        QVERIFY(player.images.isEmpty());
    }

    void centreSDrawsEightLinesInOrderAndKeepsTheTurn()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        // Box 41 is the empty centre of the middle row. Each of its eight neighbours is an O, with
        // an S beyond it in the same direction, so one S there completes eight S-O-S lines.
        setBoard(p, {".........", ".........", "..S.S.S..", "...OOO...", "..SO.OS..", "...OOO...",
                     "..S.S.S..", ".........", "........."});
        // Setting "00" first proves the label is rewritten to the new score, not left or appended
        // to.
        p.Scorelbl(1)->setCaption(QStringLiteral("00"));
        QTest::mouseRelease(p.box(41), Qt::LeftButton, {}, QPoint(5, 5));
        // One point per line gives 8. A player who scores keeps the turn, so the label shows
        // player 1's name rather than moving on.
        QCOMPARE(p.Score()[1], std::int16_t(8));
        QCOMPARE(p.Scorelbl(1)->text(), QStringLiteral("8"));
        QCOMPARE(p.Giliran(), std::int16_t(1));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Ravuzu Radozo"));
        // Every line runs from the placed box to the far S. They come in this order: the three
        // lines up (21, 23, 25), the three down (57, 59, 61), then left (39) and right (43).
        const QVector<QLineF> expected = {{centre(41), centre(21)}, {centre(41), centre(23)},
                                          {centre(41), centre(25)}, {centre(41), centre(57)},
                                          {centre(41), centre(59)}, {centre(41), centre(61)},
                                          {centre(41), centre(39)}, {centre(41), centre(43)}};
        QCOMPARE(p.surface()->lines(), expected);
    }

    void runLinesAreThreePixelsWide_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("lastBox");
        QTest::addColumn<QPoint>("onLine"); // on the bare board between two boxes
        QTest::addColumn<QPoint>("across"); // one pixel across the line
        // Point (47, 26) lies between the centres of columns 1 and 2 (x ≈ 28.2 and ≈ 66.5) at the
        // height of row 1 (y ≈ 26.2). Stepping by (0, 1) crosses the line. The second row mirrors
        // this down column 1.
        QTest::newRow("across the board: rows 25 to 27")
            << topRows({"SO......."}) << 3 << QPoint(47, 26) << QPoint(0, 1);
        QTest::newRow("down the board: columns 27 to 29")
            << topRows({"S........", "O........"}) << 19 << QPoint(28, 46) << QPoint(1, 0);
    }

    void runLinesAreThreePixelsWide()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, lastBox);
        QFETCH(QPoint, onLine);
        QFETCH(QPoint, across);
        Form1 f;
        Form1Probe p{f};
        // The window is shown and exposed so that grab returns what is painted on the screen.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        p.New_game();
        setBoard(p, rows);
        // The grab before the move gives the untouched board, to compare against the pixels just
        // beyond the line.
        const QImage before = f.grab().toImage();
        QTest::mouseRelease(p.box(lastBox), Qt::LeftButton, {}, QPoint(5, 5));
        const QImage after = f.grab().toImage();
        // onLine - across, onLine and onLine + across must all be black.
        for (int step = -1; step <= 1; ++step)
            QCOMPARE(after.pixelColor(onLine + step * across), QColor(Qt::black));
        // Beyond the three pixels the board shows as it did.
        for (int step : {-2, 2}) {
            const QPoint beside = onLine + step * across;
            QCOMPARE(after.pixelColor(beside), before.pixelColor(beside));
        }
    }

    // Mode 2 with Giliran 3 puts the computer to move. Put_letter stands for its placement: the
    // score goes to Score()[3] but is shown in the second label.
    void computerScoresInTheSecondLabelAndMovesAgain()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        p.Mode() = 2;
        p.Giliran() = 3;
        setBoard(p, {"SO.......", ".........", ".........", ".........", ".........", ".........",
                     ".........", ".........", "........."});
        p.Put_letter(3, board::S);
        QCOMPARE(p.Score()[3], std::int16_t(1));
        QCOMPARE(p.Scorelbl(2)->text(), QStringLiteral("1"));
        QCOMPARE(p.Giliran(), std::int16_t(3));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Com"));
        // The computer scored, so it keeps the turn, and Timer2 is started to schedule its next
        // move.
        QVERIFY(p.Timer2().isActive());
    }

    void passingToTheComputerStartsItsTimer()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        p.Mode() = 2;
        // In mode 2, a release that makes no line passes the turn from player 1 to the computer
        // (3), not to player 2.
        QTest::mouseRelease(p.box(50), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(p.Giliran(), std::int16_t(3));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Com"));
        QVERIFY(p.Timer2().isActive());
        // Its turn: the human's releases are refused until it has moved.
        QTest::mouseRelease(p.box(51), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(p.Board()[51], std::int16_t(0));
    }

    void theFinalMoveEndsTheGameAndLeavesTheTurnLabel()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        // With a target of 1, an O at box 2 between the S's at 1 and 3 gives player 2 the one
        // point that ends the game.
        p.Target() = 1;
        setBoard(p, {"S.S......", ".........", ".........", ".........", ".........", ".........",
                     ".........", ".........", "........."});
        p.Giliran() = 2;
        // The label is set by hand so the test can show that the ending leaves it alone instead of
        // passing the turn.
        p.giliranlbl()->setCaption(QStringLiteral("Player 2"));
        QTest::mouseRelease(p.box(2), Qt::RightButton, {}, QPoint(5, 5));
        // The game is marked ended, player 2 has its one point, neither timer runs, and the single
        // completed line is drawn.
        QCOMPARE(f.Gamesselesai, std::int16_t(-1));
        QCOMPARE(p.Score()[2], std::int16_t(1));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Player 2"));
        QVERIFY(!p.Timer1().isActive());
        QVERIFY(!p.Timer2().isActive());
        QCOMPARE(p.surface()->lines().size(), 1);
    }
};

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PlacingTest)
#include "tst_placing.moc"
