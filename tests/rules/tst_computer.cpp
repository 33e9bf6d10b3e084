/*
 * Tests the computer player's choice of move. One group checks the fixed order in which sweepOrder
 * visits every straight run of three boxes. Another checks how completingMove finds a run that one
 * more letter turns into S-O-S. The rest cover the order of neighbours around the last box and the
 * fallbacks that choose takes. Boards are built from text with boardFromRows, and FakeRandom
 * stands in for the random source so that every reseed and draw is scripted and logged. The cases
 * expect choose to try a completing move first, then to repeat the last letter in the first empty
 * neighbour, and only then to reseed and draw a random box.
 */
#include "boardtext.h"
#include "computer.h"

#include <QtTest>

#include <algorithm>

namespace {

// An all-empty board; the tests copy it and overwrite single rows.
const QStringList Empty = {".........", ".........", ".........", ".........", ".........",
                           ".........", ".........", ".........", "........."};

// Formats count triples, starting at sweep position from, as "first+step"; for example, the long
// diagonal from box 1 reads 1+10.
QString triplesText(int from, int count)
{
    QStringList words;
    for (int i = from; i < from + count; ++i) {
        const computer::Triple& t = computer::sweepOrder().at(static_cast<std::size_t>(i));
        words << QStringLiteral("%1+%2").arg(t.first).arg(t.step);
    }
    return words.join(u' ');
}

QString moveText(const std::optional<computer::Move>& move)
{
    if (!move)
        return QStringLiteral("none");
    // Renders a move as box and letter, such as "32 O", or as "none" when no move is returned.
    return QStringLiteral("%1 %2").arg(move->box).arg(move->letter == board::S ? 'S' : 'O');
}

// Hands out scripted draws and records what the computer asked of it.
class FakeRandom final : public computer::RandomSource {
public:
    explicit FakeRandom(QList<double> script = {}) : script_(std::move(script)) {}
    void reseedFromClock() override { log << QStringLiteral("reseed"); }
    double next() override
    {
        log << QStringLiteral("draw");
        // An exhausted script still returns 0.0, and the draw is still logged.
        return script_.isEmpty() ? 0.0 : script_.takeFirst();
    }
    QStringList log;

private:
    QList<double> script_;
};

// Box 41 and its eight neighbours hold S, with no S-O-S chance open.
QStringList centreShutIn()
{
    // Boxes 31 to 33, 40 to 42 and 49 to 51 hold S. Any run through the block either has an S in
    // its middle or needs two more letters, so no completing move exists.
    QStringList rows = Empty;
    rows[3] = "...SSS...";
    rows[4] = "...SSS...";
    rows[5] = "...SSS...";
    return rows;
}

} // namespace

class TestComputer : public QObject {
    Q_OBJECT

private slots:
    void sweepsTestEveryTripleOnce();
    void sweepOrder_data();
    void sweepOrder();
    void completingMove_data();
    void completingMove();
    void neighbourOrder_data();
    void neighbourOrder();
    void neighbourFallbackRepeatsTheLastLetter_data();
    void neighbourFallbackRepeatsTheLastLetter();
    void randomFallbackDraws_data();
    void randomFallbackDraws();
    void randomFallbackReseedsEveryTime();
    void noLetterToRepeatGivesNoMove_data();
    void noLetterToRepeatGivesNoMove();
    void clockSeededRandomStaysBelowOne();
};

void TestComputer::sweepsTestEveryTripleOnce()
{
    std::vector<std::pair<int, int>> swept;
    for (const computer::Triple& t : computer::sweepOrder())
        swept.emplace_back(t.first, t.step);
    // There are 224 runs: 7 × 9 in rows, 7 × 9 in columns, and 7 × 7 in each diagonal direction,
    // giving 63 + 63 + 49 + 49.
    QCOMPARE(swept.size(), std::size_t(224));
    // Sorting both lists compares them as sets; with equal sizes, this also rules out duplicates.
    // The sweepOrder cases check the order itself.
    std::sort(swept.begin(), swept.end());
    auto expected = straightTriples();
    std::sort(expected.begin(), expected.end());
    QVERIFY(swept == expected);
}

void TestComputer::sweepOrder_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("triples");

    // Step 1 points right, 9 down, 10 down-right and 8 down-left. Row 1 gives first boxes 1 to 7,
    // so the eighth triple starts row 2 at box 10.
    QTest::newRow("sweep 1: row 1 left to right, then row 2")
        << 0 << "1+1 2+1 3+1 4+1 5+1 6+1 7+1 10+1";
    QTest::newRow("sweep 2: column 1 from row 7 up, each diagonal downwards")
        << 63 << "55+10 46+10 56+10 37+10 47+10 57+10 28+10";
    // The start positions follow from the counts. After the 63 row triples come 21 down-right
    // diagonals below the long one, so the long one begins at 84. Next come the 21 above it from
    // 91, and then the same 21, 7 and 21 for down-left, so the columns run from 161 to 223.
    QTest::newRow("sweep 2 ends on the long diagonal")
        << 84 << "1+10 11+10 21+10 31+10 41+10 51+10 61+10";
    QTest::newRow("sweep 3: row 1 from column 7 back") << 91 << "7+10 6+10 16+10 5+10 15+10";
    QTest::newRow("sweep 4: row 1 from column 3 on") << 112 << "3+8 4+8 12+8 5+8 13+8";
    QTest::newRow("sweep 4 ends on the long diagonal")
        << 133 << "9+8 17+8 25+8 33+8 41+8 49+8 57+8";
    QTest::newRow("sweep 5: column 9 from row 7 up") << 140 << "63+8 54+8 62+8 45+8";
    QTest::newRow("sweep 6: columns left to right")
        << 161 << "1+9 10+9 19+9 28+9 37+9 46+9 55+9 2+9";
    QTest::newRow("sweep 6 ends at the foot of column 9") << 223 << "63+9";
}

void TestComputer::sweepOrder()
{
    QFETCH(int, from);
    QFETCH(QString, triples);
    // The number of space-separated words gives the number of triples to format.
    QCOMPARE(triplesText(from, int(triples.count(u' ')) + 1), triples);
}

void TestComputer::completingMove_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("move");

    QStringList rows = Empty;
    rows[3] = "...S.S...";
    QTest::newRow("S, empty, S: O in the middle") << rows << "32 O";

    rows = Empty;
    rows[3] = "...SO....";
    QTest::newRow("S, O, empty: S in the last box") << rows << "33 S";

    rows = Empty;
    rows[3] = "...OS....";
    QTest::newRow("empty, O, S: S in the first box") << rows << "30 S";

    rows = Empty;
    rows[0] = "S.S......";
    rows[1] = ".O.......";
    rows[2] = ".S.......";
    // Box 2 completes both the row run 1-2-3 with an O and the column run 2-11-20 with an S; the
    // row sweep comes first.
    QTest::newRow("the row triple comes before the column triple") << rows << "2 O";

    rows = Empty;
    rows[0] = "......SO.";
    rows[1] = "S.S......";
    // Row 1 offers S at box 9 and row 2 offers O at box 11; the row 1 run is taken, although its
    // column lies further right.
    QTest::newRow("an upper row comes first, whatever the column") << rows << "9 S";

    rows = Empty;
    rows[0] = "......S..";
    rows[1] = ".......O.";
    rows[6] = "S........";
    rows[7] = ".O.......";
    // Runs 55-65-75 and 7-17-27 both need an S; the column 1 diagonals of sweep 2 come before the
    // row 1 diagonals of sweep 3.
    QTest::newRow("lower diagonals of column 1 come before those of row 1") << rows << "75 S";

    rows = Empty;
    rows[0] = "..S......";
    rows[1] = ".O.......";
    // S at box 3 and O at box 11, with step 8, put the S at box 19.
    QTest::newRow("a down-left diagonal") << rows << "19 S";

    rows = Empty;
    rows[0] = "SOS......";
    QTest::newRow("a run already reading S-O-S") << rows << "none";

    rows = Empty;
    rows[0] = "O.O......";
    rows[2] = "SS.OOS...";
    // Each run here either needs two letters or has the wrong letter in a fixed place, as in S, S,
    // empty or O, O, S.
    QTest::newRow("letters that cannot become S-O-S") << rows << "none";

    QTest::newRow("an empty board") << Empty << "none";
}

void TestComputer::completingMove()
{
    QFETCH(QStringList, rows);
    QTEST(moveText(computer::completingMove(boardFromRows(rows))), "move");
}

void TestComputer::neighbourOrder_data()
{
    QTest::addColumn<int>("lastcell");
    QTest::addColumn<QList<int>>("boxes");

    QTest::newRow("centre") << 41 << QList<int>{31, 32, 33, 40, 42, 49, 50, 51};
    // Every list equals lastcell plus -10, -9, -8, -1, 1, 8, 9 and 10, keeping only boxes 1 to 81,
    // so row edges wrap: for box 9, +1 gives 10 and -8 gives 1.
    QTest::newRow("corner 1, row 1 wraps to 9") << 1 << QList<int>{2, 9, 10, 11};
    QTest::newRow("corner 9, wraps to column 1") << 9 << QList<int>{1, 8, 10, 17, 18, 19};
    QTest::newRow("corner 73, wraps to column 9") << 73 << QList<int>{63, 64, 65, 72, 74, 81};
    QTest::newRow("corner 81, row 9 wraps to 73") << 81 << QList<int>{71, 72, 73, 80};
    QTest::newRow("column 1, row 2") << 10 << QList<int>{1, 2, 9, 11, 18, 19, 20};
}

void TestComputer::neighbourOrder()
{
    QFETCH(int, lastcell);
    const std::vector<int> order = computer::neighbourOrder(lastcell);
    QTEST(QList<int>(order.begin(), order.end()), "boxes");
}

void TestComputer::neighbourFallbackRepeatsTheLastLetter_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("lastcell");
    QTest::addColumn<QString>("move");

    QStringList rows = Empty;
    rows[4] = "....S....";
    // Box 41 holds S, so the S goes into box 31, the first entry of neighbourOrder(41).
    QTest::newRow("an S after an S") << rows << 41 << "31 S";

    rows[4] = "....O....";
    QTest::newRow("an O after an O") << rows << 41 << "31 O";

    rows = Empty;
    rows[3] = "...SSS...";
    rows[4] = "...SS....";
    // Boxes 31, 32, 33 and 40 hold S, so 42 is the first empty neighbour.
    QTest::newRow("the first empty neighbour") << rows << 41 << "42 S";

    rows = Empty;
    rows[0] = "OO.......";
    rows[1] = "S........";
    // Box 10's neighbours begin 1, 2, 9; boxes 1 and 2 are taken, so box 9, at the end of row 1,
    // gets the S.
    QTest::newRow("column 1 tries the end of the row above") << rows << 10 << "9 S";
}

void TestComputer::neighbourFallbackRepeatsTheLastLetter()
{
    QFETCH(QStringList, rows);
    QFETCH(int, lastcell);
    FakeRandom random;
    QTEST(moveText(computer::choose(boardFromRows(rows), lastcell, random)), "move");
    // An empty log shows that this path neither reseeds nor draws.
    QCOMPARE(random.log, QStringList());
}

void TestComputer::randomFallbackDraws_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("move");

    // On the first draw, the box is the whole part of d × 81, with 0 taken as box 1: 20.5/81 gives
    // 20 and 0.99999 gives 80. Each later draw gives that whole part plus one: 40.5/81 gives the
    // taken box 41, and 19.5/81 then gives 20.
    QTest::newRow("first draw on an empty box") << QList<double>{20.5 / 81} << "20 S";
    QTest::newRow("first draw of 0 gives box 1") << QList<double>{0.0} << "1 S";
    QTest::newRow("first draw of 1/81 gives box 1 too") << QList<double>{1.2 / 81} << "1 S";
    QTest::newRow("first draw never gives box 81") << QList<double>{0.99999} << "80 S";
    QTest::newRow("re-draws add one") << QList<double>{40.5 / 81, 40.5 / 81, 19.5 / 81} << "20 S";
    QTest::newRow("a re-draw may hit a taken box again and reach 81")
        << QList<double>{49.5 / 81, 49.5 / 81, 48.5 / 81, 80.5 / 81} << "81 S";
}

// Box 41's neighbours are all taken, so the last letter goes to a drawn box.
void TestComputer::randomFallbackDraws()
{
    QFETCH(QList<double>, draws);
    FakeRandom random(draws);
    const auto move = computer::choose(boardFromRows(centreShutIn()), 41, random);
    QTEST(moveText(move), "move");
    // One reseed comes before the draws, followed by one draw per scripted value.
    QStringList expectedLog{QStringLiteral("reseed")};
    for (qsizetype i = 0; i < draws.size(); ++i)
        expectedLog << QStringLiteral("draw");
    QCOMPARE(random.log, expectedLog);
}

void TestComputer::randomFallbackReseedsEveryTime()
{
    const board::Cells cells = boardFromRows(centreShutIn());
    FakeRandom random({0.25, 0.125});
    // 0.25 × 81 = 20.25 gives box 20 and 0.125 × 81 = 10.125 gives box 10; each call reseeds
    // before it draws.
    QCOMPARE(moveText(computer::choose(cells, 41, random)), QStringLiteral("20 S"));
    QCOMPARE(moveText(computer::choose(cells, 41, random)), QStringLiteral("10 S"));
    QCOMPARE(random.log, QStringList({"reseed", "draw", "reseed", "draw"}));
}

void TestComputer::noLetterToRepeatGivesNoMove_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("lastcell");
    QTest::addColumn<QString>("move");

    QTest::newRow("new game, last box of the old one") << Empty << 41 << "none";
    // Box 0 is no box at all, so there is no letter to repeat.
    QTest::newRow("no placement yet") << Empty << 0 << "none";

    QStringList rows = Empty;
    rows[0] = "S.S......";
    // The O goes to box 2 even though box 41 holds no letter.
    QTest::newRow("a completing move needs no last letter") << rows << 41 << "2 O";

    rows = {"SSSSSSSSS", "SSSSSSSSS", "SSSSSSSSS", "SSSSSSSSS", "SSSSSSSSS",
            "SSSSSSSSS", "SSSSSSSSS", "SSSSSSSSS", "SSSSSSSSS"};
    QTest::newRow("a full board") << rows << 41 << "none";
}

void TestComputer::noLetterToRepeatGivesNoMove()
{
    QFETCH(QStringList, rows);
    QFETCH(int, lastcell);
    FakeRandom random({0.5});
    QTEST(moveText(computer::choose(boardFromRows(rows), lastcell, random)), "move");
}

void TestComputer::clockSeededRandomStaysBelowOne()
{
    // Checks the real source over 100000 draws: each value must lie in the range 0 to just below
    // 1, and the draws must come within 0.01 of both ends.
    computer::ClockSeededRandom random;
    random.reseedFromClock();
    double lowest = 1.0;
    double highest = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        QVERIFY2(r >= 0.0 && r < 1.0, qPrintable(QString::number(r)));
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    QVERIFY(lowest < 0.01);
    QVERIFY(highest > 0.99);
}

QTEST_GUILESS_MAIN(TestComputer)
#include "tst_computer.moc"
