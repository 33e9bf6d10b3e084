/*
 * Tests the S-O-S rules on the board of boxes 1 to 81, numbered row by row with nine boxes per
 * row, so box 41 is the centre and box 10 starts row 2. Edge flags and candidate runs are checked
 * per box and letter against fixed rows, and then against an independent list of every straight
 * triple. completedRuns is checked on boards drawn as text rows, including rows that would wrap
 * from one row into the next. Runs print as the first box and a signed step, and the expected
 * order of those words is part of each test.
 */
#include "boardtext.h"
#include "sos.h"

#include <QtTest>

#include <algorithm>

namespace {

// Runs as "first+step" words, e.g. "51-10 50-9 49-8 40+1".
QString runsText(const std::vector<sos::Run>& runs)
{
    QStringList words;
    for (const sos::Run& run : runs)
        words << QString::asprintf("%d%+d", run.first, run.step);
    return words.join(u' ');
}

// Nine rows of nine dots; each case copies it and overwrites only the rows it needs.
const QStringList Empty = {".........", ".........", ".........", ".........", ".........",
                           ".........", ".........", ".........", "........."};

} // namespace

class TestSos : public QObject {
    Q_OBJECT

private slots:
    void edgeFlagsDependOnTheLetter_data();
    void edgeFlagsDependOnTheLetter();
    void candidatesComeInTableOrder_data();
    void candidatesComeInTableOrder();
    void candidatesAreExactlyTheRunsThroughTheLetter();
    void completedRuns_data();
    void completedRuns();
};

void TestSos::edgeFlagsDependOnTheLetter_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("letter");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");

    const int S = board::S;
    const int O = board::O;
    // An S needs two boxes in a direction: in column 1 the left is blocked, in row 1 the top is
    // blocked, and the right and bottom are open.
    QTest::newRow("S in corner 1") << 1 << S << false << true << true << false;
    QTest::newRow("S in column 2, row 1") << 2 << S << false << true << true << false;
    // In column 3 two boxes remain to the left, so the left is no longer blocked, while in column
    // 2 it still is.
    QTest::newRow("S in column 3, row 1") << 3 << S << false << false << true << false;
    QTest::newRow("S in column 8, row 1") << 8 << S << true << false << true << false;
    QTest::newRow("S in corner 9") << 9 << S << true << false << true << false;
    QTest::newRow("S in row 2, column 9") << 18 << S << true << false << true << false;
    // Row 3 has two rows above it, so up is open, while in row 2 it is still blocked.
    QTest::newRow("S in row 3, column 1") << 19 << S << false << true << false << false;
    QTest::newRow("S in the centre") << 41 << S << false << false << false << false;
    QTest::newRow("S in row 7, column 9") << 63 << S << true << false << false << false;
    QTest::newRow("S in row 8, column 1") << 64 << S << false << true << false << true;
    QTest::newRow("S in corner 81") << 81 << S << true << false << false << true;
    QTest::newRow("O in corner 1") << 1 << O << false << true << true << false;
    // An O needs only one neighbour in a direction, so column 2 already frees the left that blocks
    // an S there.
    QTest::newRow("O in column 2, row 1") << 2 << O << false << false << true << false;
    QTest::newRow("O in corner 9") << 9 << O << true << false << true << false;
    QTest::newRow("O in row 2, column 1") << 10 << O << false << true << false << false;
    QTest::newRow("O in row 2, column 2") << 11 << O << false << false << false << false;
    // Row 2 and column 8 each leave one box in every direction, which is enough for an O.
    QTest::newRow("O in row 2, column 8") << 17 << O << false << false << false << false;
    QTest::newRow("O in row 8, column 9") << 72 << O << true << false << false << false;
    QTest::newRow("O in corner 73") << 73 << O << false << true << false << true;
    QTest::newRow("O in corner 81") << 81 << O << true << false << false << true;
}

void TestSos::edgeFlagsDependOnTheLetter()
{
    QFETCH(int, box);
    QFETCH(int, letter);
    const sos::EdgeFlags flags = sos::edgeFlags(box, letter);
    QTEST(flags.rightBlocked, "right");
    QTEST(flags.leftBlocked, "left");
    QTEST(flags.upBlocked, "up");
    QTEST(flags.downBlocked, "down");
}

void TestSos::candidatesComeInTableOrder_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("runs");

    // Expected order: the three runs upward (-10, -9, -8), then the three downward, then left and
    // right.
    QTest::newRow("S in the centre: all eight")
        << 41 << int(board::S) << "41-10 41-9 41-8 41+8 41+9 41+10 41-1 41+1";
    // Each O run is written from an end box, e.g. "51-10" is 51, 41, 31, so the O sits in the
    // middle.
    QTest::newRow("O in the centre: all four") << 41 << int(board::O) << "51-10 50-9 49-8 40+1";
    // From the top-left corner, only runs going down, diagonally down-right and right stay on the
    // board.
    QTest::newRow("S in corner 1") << 1 << int(board::S) << "1+9 1+10 1+1";
    QTest::newRow("S in corner 9") << 9 << int(board::S) << "9+8 9+9 9-1";
    QTest::newRow("S on the top border") << 5 << int(board::S) << "5+8 5+9 5+10 5-1 5+1";
    QTest::newRow("S in the bottom-right block") << 71 << int(board::S) << "71-10 71-9 71-1";
    // On the top border an O can only sit in the middle of the row run 4, 5, 6.
    QTest::newRow("O on the top border") << 5 << int(board::O) << "4+1";
    // On the left border an O fits only the column run 46, 37, 28.
    QTest::newRow("O on the left border") << 37 << int(board::O) << "46-9";
    // A corner O has no box on both sides in any line, so the list is empty.
    QTest::newRow("O in corner 81") << 81 << int(board::O) << "";
}

void TestSos::candidatesComeInTableOrder()
{
    QFETCH(int, box);
    QFETCH(int, letter);
    QTEST(runsText(sos::candidateRuns(box, letter)), "runs");
}

// Worked out independently from rows and columns: an S must sit at an end of
// the run, an O in its middle, and no run may leave the board or wrap a row.
void TestSos::candidatesAreExactlyTheRunsThroughTheLetter()
{
    const auto triples = straightTriples();
    for (int box = 1; box <= board::BoxCount; ++box) {
        for (const int letter : {int(board::S), int(board::O)}) {
            std::vector<std::pair<int, int>> expected;
            for (const auto& [first, step] : triples) {
                // first + 2 * step is the third box of the triple.
                const bool atEnd = box == first || box == first + 2 * step;
                // An S counts a triple where it is an end, and an O a triple where it is the
                // middle box.
                if (letter == board::S ? atEnd : box == first + step)
                    expected.emplace_back(first, step);
            }
            std::vector<std::pair<int, int>> found;
            // Runs are normalised to a positive step so they can be matched against the triples.
            for (const sos::Run& run : sos::candidateRuns(box, letter))
                found.emplace_back(run.step > 0 ? std::pair{run.first, run.step}
                                                : std::pair{run.last(), -run.step});
            // Both lists are sorted because this test checks membership only, while the order is
            // covered by the earlier test.
            std::sort(expected.begin(), expected.end());
            std::sort(found.begin(), found.end());
            QVERIFY2(found == expected,
                     qPrintable(QStringLiteral("box %1, letter %2").arg(box).arg(letter)));
        }
    }
}

void TestSos::completedRuns_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("runs");

    QStringList rows = Empty;
    rows[0] = "........S";
    rows[1] = "OS.......";
    // Boxes 10 and 11 hold O and S, so a run wrapping from box 9 into row 2 would wrongly read
    // S-O-S.
    QTest::newRow("S in box 9 does not wrap into row 2") << rows << 9 << int(board::S) << "";

    rows = Empty;
    rows[0] = ".......SO";
    rows[1] = "S........";
    // S at 8 and S at 10 around an O at 9 would read S-O-S only by wrapping into row 2.
    QTest::newRow("O in box 9 does not wrap into row 2") << rows << 9 << int(board::O) << "";

    rows = Empty;
    rows[0] = ".......S.";
    rows[1] = "........O";
    rows[3] = "S........";
    // Boxes 8, 18 and 28 read S-O-S with step 10, but box 18 is at column 9 and box 28 at column
    // 1, so the run wraps.
    QTest::newRow("S in box 8 does not run through 18 and 28") << rows << 8 << int(board::S) << "";

    rows = Empty;
    rows[0] = "OS.......";
    rows[1] = "SS.......";
    // S letters around the corner O cannot help, because no line has boxes on both sides of box 1.
    QTest::newRow("O in a corner never scores") << rows << 1 << int(board::O) << "";

    rows = Empty;
    rows[0] = "SOS......";
    rows[1] = "SSS......";
    // Row 2 is full of S, but lines through box 2 other than the row leave the board.
    QTest::newRow("O on a border scores only along it") << rows << 2 << int(board::O) << "1+1";

    rows = Empty;
    rows[2] = "..S.S.S..";
    rows[3] = "...OOO...";
    rows[4] = "..SOSOS..";
    rows[5] = "...OOO...";
    rows[6] = "..S.S.S..";
    // Same order as the candidate lists, since completed runs must keep it.
    QTest::newRow("S in the centre completes eight runs in order")
        << rows << 41 << int(board::S) << "41-10 41-9 41-8 41+8 41+9 41+10 41-1 41+1";

    rows = Empty;
    rows[3] = "...SSS...";
    rows[4] = "...SOS...";
    rows[5] = "...SSS...";
    QTest::newRow("O completes four runs in order")
        << rows << 41 << int(board::O) << "51-10 50-9 49-8 40+1";

    rows = Empty;
    rows[0] = "SOS......";
    rows[1] = "O........";
    rows[2] = "S........";
    QTest::newRow("S completes a column and a row at once")
        << rows << 1 << int(board::S) << "1+9 1+1";

    // Boxes 1 to 3 already read S-O-S, but only the run 3, 4, 5 contains the new box 5.
    rows = Empty;
    rows[0] = "SOSOS....";
    QTest::newRow("a run already standing is not counted again")
        << rows << 5 << int(board::S) << "5-1";

    rows = Empty;
    rows[0] = "SSS......";
    rows[1] = "SO.......";
    rows[2] = "O.O......";
    // Row 1 reads S-S-S, column 1 reads S-S-O, and the diagonal reads S-O-O, so none scores.
    QTest::newRow("other letters read nothing") << rows << 1 << int(board::S) << "";
}

void TestSos::completedRuns()
{
    QFETCH(QStringList, rows);
    QFETCH(int, box);
    QFETCH(int, letter);
    const board::Cells cells = boardFromRows(rows);
    // Guards the row drawing: the tested box must already hold the letter being placed.
    QCOMPARE(cells[box], letter);
    QTEST(runsText(sos::completedRuns(cells, box, letter)), "runs");
}

QTEST_GUILESS_MAIN(TestSos)
#include "tst_sos.moc"
