/*
 * Tests moveend::endOfMove, which decides after each move either that the game is over and who
 * won, or whose turn is next and whether the computer's timer starts. Each row gives the three
 * scores, the target, the mode, the mover and whether the move scored, plus a board that is full
 * or one box short of full. The rows fall into three groups: the target check, the full-board
 * comparison and the turn hand-over. The expected columns that a row does not reach hold 0 and are
 * not compared.
 */
#include "moveend.h"

#include <QtTest>

namespace {

// Fills score slots 1 to 3, which the rows use for player 1, player 2 and the computer; slot 0 is
// never set.
moveend::Scores scoresOf(int first, int second, int computer)
{
    moveend::Scores scores;
    scores[1] = static_cast<std::int16_t>(first);
    scores[2] = static_cast<std::int16_t>(second);
    scores[3] = static_cast<std::int16_t>(computer);
    return scores;
}

// A board with every box filled, or with only the last box still empty.
board::Cells boardThatIs(bool full)
{
    board::Cells cells;
    // Odd boxes get S and even boxes get O, so no box is left empty.
    for (int box = 1; box <= board::BoxCount; ++box)
        cells[box] = box % 2 ? board::S : board::O;
    // Emptying only the last box keeps the board one move short of full.
    if (!full)
        cells[board::BoxCount] = board::Empty;
    return cells;
}

} // namespace

class TestMoveEnd : public QObject {
    Q_OBJECT

private slots:
    void endOfMove_data();
    void endOfMove();
};

void TestMoveEnd::endOfMove_data()
{
    QTest::addColumn<int>("score1");
    QTest::addColumn<int>("score2");
    QTest::addColumn<int>("score3");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("giliran");
    QTest::addColumn<bool>("scored");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("gameOver");
    // 0 means a draw, as the draw rows show.
    QTest::addColumn<int>("result"); // when the game ends
    QTest::addColumn<int>("next");   // when it goes on
    // Expected true only in rows where the computer moves next.
    QTest::addColumn<bool>("timer");

    // The target step: all three scores, lowest player index first, scored or not.
    QTest::newRow("mover reaches the target")
        << 5 << 3 << 0 << 5 << 1 << 1 << true << false << true << 1 << 0 << false;
    QTest::newRow("player 2 reaches the target")
        << 3 << 5 << 0 << 5 << 1 << 2 << true << false << true << 2 << 0 << false;
    QTest::newRow("computer reaches the target")
        << 3 << 0 << 5 << 5 << 2 << 3 << true << false << true << 3 << 0 << false;
    QTest::newRow("target checked after a move that scored nothing")
        << 5 << 3 << 0 << 5 << 1 << 2 << false << false << true << 1 << 0 << false;
    // Both 5 and 7 pass a target of 3; player 1 wins because the lowest index is checked first,
    // not the highest score.
    QTest::newRow("target lowered below both scores: player 1 wins")
        << 5 << 7 << 0 << 3 << 1 << 2 << true << false << true << 1 << 0 << false;
    // Mode 1 names players 1 and 2, but the computer's 6 still reaches the target of 5 and wins.
    QTest::newRow("target counts a score the mode does not name")
        << 2 << 0 << 6 << 5 << 1 << 1 << false << false << true << 3 << 0 << false;
    // Player 2 has more points on a full board, yet player 1's 5 meets the target, and the target
    // check comes before the comparison.
    QTest::newRow("target reached with the last box: no comparison")
        << 5 << 9 << 0 << 5 << 1 << 1 << true << true << true << 1 << 0 << false;
    QTest::newRow("below the target the game goes on")
        << 4 << 4 << 0 << 5 << 1 << 1 << true << false << false << 0 << 1 << false;
    // A target of 0 means no target, so even 60 points leave the game running and the turn passes
    // to player 2.
    QTest::newRow("no target: scores never end the game")
        << 60 << 0 << 0 << 0 << 1 << 1 << false << false << false << 0 << 2 << false;

    // A full board: the two scores of the current mode, higher wins, equal draws.
    QTest::newRow("full, mode 1, 6:5")
        << 6 << 5 << 0 << 0 << 1 << 2 << false << true << true << 1 << 0 << false;
    QTest::newRow("full, mode 1, 5:6")
        << 5 << 6 << 0 << 0 << 1 << 1 << false << true << true << 2 << 0 << false;
    QTest::newRow("full, mode 1, 12:12 draw")
        << 12 << 12 << 0 << 0 << 1 << 1 << true << true << true << 0 << 0 << false;
    QTest::newRow("full, 0:0 draw")
        << 0 << 0 << 0 << 0 << 1 << 1 << false << true << true << 0 << 0 << false;
    QTest::newRow("full, mode 2, 6:5")
        << 6 << 0 << 5 << 0 << 2 << 3 << false << true << true << 1 << 0 << false;
    QTest::newRow("full, mode 2, 5:6 computer wins")
        << 5 << 0 << 6 << 0 << 2 << 1 << false << true << true << 3 << 0 << false;
    // Mode 2 compares player 1 with the computer, 3:3, so player 2's 9 does not matter and the
    // result is a draw.
    QTest::newRow("full, mode 2 ignores player 2's points")
        << 3 << 9 << 3 << 0 << 2 << 1 << false << true << true << 0 << 0 << false;
    QTest::newRow("full, mode 1 ignores the computer's points")
        << 3 << 3 << 9 << 0 << 1 << 1 << false << true << true << 0 << 0 << false;
    // A target of 10 that nobody reached does not stop a full board from ending the game, and 4:6
    // gives player 2 the win.
    QTest::newRow("full, target nobody reached: comparison decides")
        << 4 << 6 << 0 << 10 << 1 << 1 << false << true << true << 2 << 0 << false;

    // The turn when the game goes on.
    QTest::newRow("mode 1, player 1 passes to 2")
        << 0 << 0 << 0 << 0 << 1 << 1 << false << false << false << 0 << 2 << false;
    QTest::newRow("mode 1, player 2 passes to 1")
        << 0 << 0 << 0 << 0 << 1 << 2 << false << false << false << 0 << 1 << false;
    // A mover that the mode does not name hands the turn to player 1.
    QTest::newRow("mode 1, computer hands back to 1")
        << 0 << 0 << 0 << 0 << 1 << 3 << false << false << false << 0 << 1 << false;
    QTest::newRow("mode 2, player 1 passes to the computer")
        << 0 << 0 << 0 << 0 << 2 << 1 << false << false << false << 0 << 3 << true;
    QTest::newRow("mode 2, computer passes to 1")
        << 0 << 0 << 0 << 0 << 2 << 3 << false << false << false << 0 << 1 << false;
    QTest::newRow("mode 2, player 2 hands back to 1")
        << 0 << 0 << 0 << 0 << 2 << 2 << false << false << false << 0 << 1 << false;
    // A scoring move keeps the turn with the mover.
    QTest::newRow("mode 1, player 1 scores and keeps the turn")
        << 1 << 0 << 0 << 0 << 1 << 1 << true << false << false << 0 << 1 << false;
    QTest::newRow("mode 1, player 2 scores and keeps the turn")
        << 0 << 1 << 0 << 0 << 1 << 2 << true << false << false << 0 << 2 << false;
    QTest::newRow("mode 2, player 1 scores and keeps the turn")
        << 1 << 0 << 0 << 0 << 2 << 1 << true << false << false << 0 << 1 << false;
    QTest::newRow("mode 2, computer scores and moves again")
        << 0 << 0 << 1 << 0 << 2 << 3 << true << false << false << 0 << 3 << true;
    // The computer keeps the turn after scoring even in mode 1, and its timer starts again.
    QTest::newRow("mode 1, computer scores and moves again")
        << 0 << 0 << 1 << 0 << 1 << 3 << true << false << false << 0 << 3 << true;
    QTest::newRow("mode 2, player 2 scores and keeps the turn")
        << 0 << 1 << 0 << 0 << 2 << 2 << true << false << false << 0 << 2 << false;
}

void TestMoveEnd::endOfMove()
{
    QFETCH(int, score1);
    QFETCH(int, score2);
    QFETCH(int, score3);
    QFETCH(int, target);
    QFETCH(int, mode);
    QFETCH(int, giliran);
    QFETCH(bool, scored);
    QFETCH(bool, full);
    QFETCH(bool, gameOver);

    const moveend::Outcome outcome = moveend::endOfMove(
        boardThatIs(full), scoresOf(score1, score2, score3), target, mode, giliran, scored);
    QCOMPARE(outcome.gameOver, gameOver);
    // result is compared only when the game ends and next only when it goes on, so the placeholder
    // 0 in the other column is never checked.
    if (gameOver)
        QTEST(outcome.result, "result");
    else
        QTEST(outcome.giliran, "next");
    // The timer flag is compared in every row, including rows where the game ends.
    QTEST(outcome.startComputerTimer, "timer");
}

QTEST_GUILESS_MAIN(TestMoveEnd)
#include "tst_moveend.moc"
