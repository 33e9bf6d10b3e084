// The computer opponent in the main window: Timer2's tick makes one move
// through Put_letter, with the click first, and moves again after a run.
#include "computer.h"
#include "fakeplayer.h"
#include "fonts.h"
#include "form1probe.h"

#include <QTest>

#include <functional>

namespace {

// Hands out the draws it was given, in order, and counts the reseeds.
class ScriptedRandom final : public computer::RandomSource {
public:
    explicit ScriptedRandom(QList<double> draws) : draws_(std::move(draws)) {}
    void reseedFromClock() override { ++reseeds; }
    double next() override { return draws_.takeFirst(); }

    int reseeds = 0;

private:
    QList<double> draws_;
};

// Notes how many boxes were filled each time a sound started.
class BoardWatchingPlayer final : public FakePlayer {
public:
    void play(const QByteArray& waveImage) override
    {
        if (filledBoxes)
            filledAtPlay.append(filledBoxes());
        FakePlayer::play(waveImage);
    }

    std::function<int()> filledBoxes;
    QList<int> filledAtPlay;
};

int filled(Form1Probe& p)
{
    int n = 0;
    for (int k = 1; k <= board::BoxCount; ++k)
        n += p.Board()[k] != board::Empty;
    return n;
}

void release(Form1Probe& p, int k, Qt::MouseButton button)
{
    QTest::mouseRelease(p.box(k), button, {}, QPoint(5, 5));
}

} // namespace

class ComputerMoveTest : public QObject {
    Q_OBJECT

    // A game against the computer with player 1 to move.
    static void startAgainstComputer(Form1Probe& p)
    {
        p.Mode() = 2;
        p.New_game();
    }

private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void tickMakesOneMoveAfterTheClick()
    {
        BoardWatchingPlayer player;
        Form1 f;
        Form1Probe p{f};
        player.filledBoxes = [&p] { return filled(p); };
        startAgainstComputer(p);
        release(p, 41, Qt::LeftButton);
        QCOMPARE(p.Giliran(), std::int16_t(3));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Com"));
        QVERIFY(p.Timer2().isActive());
        QCOMPARE(p.Timer2().interval(), 500);
        QCOMPARE(filled(p), 1);

        p.Timer2_Timer();
        QVERIFY(!p.Timer2().isActive());
        QCOMPARE(filled(p), 2);
        // The last letter, S, in the first empty neighbour of box 41.
        QCOMPARE(p.Board()[31], std::int16_t(board::S));
        QCOMPARE(p.box(31)->picture().cacheKey(), p.PIC(board::S).cacheKey());
        QCOMPARE(p.Lastcell(), std::int16_t(31));
        QCOMPARE(p.Giliran(), std::int16_t(1));
        // The human's click, then the computer's, heard before its tile is placed.
        QCOMPARE(player.ids(), (QList<int>{2, 2}));
        QCOMPARE(player.filledAtPlay, (QList<int>{1, 1}));
    }

    void timerTicksOnceHalfASecondAfterTheTurnPasses()
    {
        Form1 f;
        Form1Probe p{f};
        f.Sound = false;
        startAgainstComputer(p);
        release(p, 41, Qt::RightButton);
        QCOMPARE(filled(p), 1);
        QTRY_COMPARE(filled(p), 2);
        QCOMPARE(p.Board()[31], std::int16_t(board::O));
        QTest::qWait(700);
        QCOMPARE(filled(p), 2);
    }

    void computerMovesAgainAfterCompletingARun()
    {
        Form1 f;
        Form1Probe p{f};
        f.Sound = false;
        startAgainstComputer(p);
        p.Board()[1] = board::S;
        p.Board()[3] = board::S;
        release(p, 81, Qt::RightButton);
        p.Timer2_Timer();
        QCOMPARE(p.Board()[2], std::int16_t(board::O));
        QCOMPARE(p.Score()[3], std::int16_t(1));
        QCOMPARE(p.Scorelbl(2)->text(), QStringLiteral("1"));
        QCOMPARE(p.Giliran(), std::int16_t(3));
        QVERIFY(p.Timer2().isActive());

        // Its second move repeats its own letter next to its own box.
        p.Timer2_Timer();
        QCOMPARE(p.Board()[10], std::int16_t(board::O));
        QCOMPARE(p.Giliran(), std::int16_t(1));
        QVERIFY(!p.Timer2().isActive());
    }

    void newGameWhileAMoveIsPendingMakesNoMove()
    {
        Form1 f;
        Form1Probe p{f};
        f.Sound = false;
        startAgainstComputer(p);
        release(p, 41, Qt::LeftButton);
        QVERIFY(p.Timer2().isActive());
        p.New_game();
        QVERIFY(!p.Timer2().isActive());
        QTest::qWait(700);
        QCOMPARE(filled(p), 0);
        QCOMPARE(p.Giliran(), std::int16_t(1));

        // A tick that was already on its way places nothing either: box
        // Lastcell is empty now, so there is no letter to repeat.
        p.Timer2_Timer();
        QCOMPARE(filled(p), 0);
        QCOMPARE(p.Lastcell(), std::int16_t(41));
        QCOMPARE(p.Giliran(), std::int16_t(1));
        QCOMPARE(p.giliranlbl()->text(), p.Nama()[1]);
    }

    void randomFallbackDrawsAnEmptyBox_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("box");
        QTest::newRow("first draw lands") << QList<double>{0.5} << 40;
        QTest::newRow("first draw 0 gives box 1") << QList<double>{0.0} << 1;
        QTest::newRow("taken boxes are drawn again")
            << QList<double>{72.5 / 81, 71.2 / 81, 0.0} << 1;
    }

    void randomFallbackDrawsAnEmptyBox()
    {
        QFETCH(QList<double>, draws);
        QFETCH(int, box);
        Form1 f;
        Form1Probe p{f};
        f.Sound = false;
        auto source = std::make_unique<ScriptedRandom>(draws);
        ScriptedRandom* random = source.get();
        p.setRandom(std::move(source));
        startAgainstComputer(p);
        // No S anywhere, so nothing completes; all of box 81's neighbours are taken.
        for (const int k : {71, 72, 73, 80})
            p.Board()[k] = board::O;
        release(p, 81, Qt::RightButton);
        p.Timer2_Timer();
        QCOMPARE(random->reseeds, 1);
        QCOMPARE(p.Board()[box], std::int16_t(board::O));
        QCOMPARE(p.Lastcell(), std::int16_t(box));
        QCOMPARE(filled(p), 6);
    }
};

QTEST_MAIN(ComputerMoveTest)
#include "tst_computermove.moc"
