// The game clock: ticks counted into the label, started by a new game and
// stopped by the end of a game. The timer is driven through its handler.
#include "fonts.h"
#include "form1probe.h"

#include <QtTest>

// Each test function, and each data row, gets a fresh Form1 from init. Ticks are delivered by
// calling Timer1's handler directly, so no test waits for real seconds and no event loop has to
// run.
class TestClock : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::installSubstitutes(); }
    void init();
    void cleanup();

    void idleAtStartUp();
    void ticksCountIntoTheLabel_data();
    void ticksCountIntoTheLabel();
    void anHourOfTicksNeverShowsSixty();
    void theBorderedBoxStaysWhileTheTimeKeepsItsWidth_data();
    void theBorderedBoxStaysWhileTheTimeKeepsItsWidth();
    void aLongerTimeGrowsTheBoxToTheRight();
    void newGameRestartsCountersButKeepsTheLabel();
    void gameOverStopsTheClockOnTheFinalTime();

private:
    void tick(int count);

    // Rebuilt by init for every test function and every data row, so no clock counter or timer
    // state carries over from one row to the next.
    std::unique_ptr<Form1> form;
    std::unique_ptr<Form1Probe> probe;
};

void TestClock::init()
{
    form = std::make_unique<Form1>();
    form->Sound = false; // the end of a game must stay silent here
    // Form1Probe holds only a reference, so the braced temporary and the heap copy are both bound
    // to this same form.
    probe = std::make_unique<Form1Probe>(Form1Probe{*form});
}

void TestClock::cleanup()
{
    // The probe refers to the form, so it is released first; resetting the form first would leave
    // the probe with a dangling reference.
    probe.reset();
    form.reset();
}

// Calls the tick handler synchronously `count` times. Timer1 does not need to be running, and no
// event loop is entered, so 3600 ticks take no real time.
void TestClock::tick(int count)
{
    for (int i = 0; i < count; ++i)
        probe->Timer1_Timer();
}

void TestClock::idleAtStartUp()
{
    QVERIFY(!probe->Timer1().isActive());
    QCOMPARE(probe->timelbl()->caption(), QStringLiteral("00:00:00"));
}

// Each row presets the counters and then ticks. For example, 0:59:59 plus one tick gives
// "01:00:00", and 99:59:59 plus one tick gives "100:00:00": hours are shown with at least two
// digits and are not clipped.
void TestClock::ticksCountIntoTheLabel_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("label");

    QTest::newRow("first tick of a game") << 0 << 0 << 0 << 1 << "00:00:01";
    QTest::newRow("59th tick") << 0 << 0 << 0 << 59 << "00:00:59";
    QTest::newRow("60th tick carries into minutes") << 0 << 0 << 0 << 60 << "00:01:00";
    QTest::newRow("61st tick") << 0 << 0 << 0 << 61 << "00:01:01";
    QTest::newRow("minutes carry into hours") << 0 << 59 << 59 << 1 << "01:00:00";
    QTest::newRow("hours grow past two digits") << 99 << 59 << 59 << 1 << "100:00:00";
    QTest::newRow("a hundred hours and a tick") << 100 << 0 << 0 << 1 << "100:00:01";
}

void TestClock::ticksCountIntoTheLabel()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, ticks);
    QFETCH(QString, label);

    // New_game comes first because it zeroes the counters; presetting them afterwards is what lets
    // a row start at, say, 99:59:59.
    probe->New_game();
    probe->Hours() = std::int16_t(hours);
    probe->Minutes() = std::int16_t(minutes);
    probe->Seconds() = std::int16_t(seconds);
    tick(ticks);
    QCOMPARE(probe->timelbl()->caption(), label);
}

void TestClock::anHourOfTicksNeverShowsSixty()
{
    probe->New_game();
    // After every single tick, checks that neither Seconds nor Minutes holds 60, so each carry
    // happens within the same handler call. A failure prints the label.
    for (int i = 1; i <= 3600; ++i) {
        probe->Timer1_Timer();
        QVERIFY2(probe->Seconds() < 60 && probe->Minutes() < 60,
                 qPrintable(probe->timelbl()->caption()));
    }
    // 3600 ticks are 60 minutes, exactly one hour.
    QCOMPARE(probe->timelbl()->caption(), QStringLiteral("01:00:00"));
    QCOMPARE(probe->Hours(), std::int16_t(1));
    QCOMPARE(probe->Minutes(), std::int16_t(0));
    QCOMPARE(probe->Seconds(), std::int16_t(0));
}

// The clock's stored box, 75 x 24 pixels at (448, 368).
const QRect ClockBox(448, 368, 75, 24);

// Every row keeps the same digit count, so the caption's width, and with it the stored box, is
// expected not to change.
void TestClock::theBorderedBoxStaysWhileTheTimeKeepsItsWidth_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("label");

    QTest::newRow("new game, before its first tick") << 0 << 0 << 0 << "00:00:00";
    QTest::newRow("first tick of the first game") << 0 << 0 << 1 << "00:00:01";
    QTest::newRow("an hour") << 59 << 59 << 1 << "01:00:00";
}

void TestClock::theBorderedBoxStaysWhileTheTimeKeepsItsWidth()
{
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, ticks);
    QFETCH(QString, label);

    // Checked before New_game as well, so the start-up layout must already match the stored box.
    QCOMPARE(probe->timelbl()->geometry(), ClockBox);
    probe->New_game();
    probe->Minutes() = std::int16_t(minutes);
    probe->Seconds() = std::int16_t(seconds);
    tick(ticks);
    QCOMPARE(probe->timelbl()->caption(), label);
    QCOMPARE(probe->timelbl()->geometry(), ClockBox);
}

// The ninth character widens the caption. The label keeps its top-left corner and height and grows
// only in width.
void TestClock::aLongerTimeGrowsTheBoxToTheRight()
{
    probe->New_game();
    probe->Hours() = 99;
    probe->Minutes() = 59;
    probe->Seconds() = 59;
    tick(1);
    QCOMPARE(probe->timelbl()->caption(), QStringLiteral("100:00:00"));
    const QRect grown = probe->timelbl()->geometry();
    QCOMPARE(grown.topLeft(), ClockBox.topLeft());
    QCOMPARE(grown.height(), ClockBox.height());
    QVERIFY2(grown.width() > ClockBox.width(), qPrintable(QString::number(grown.width())));
}

// A new game started during a game: the old time stays until the next tick.
void TestClock::newGameRestartsCountersButKeepsTheLabel()
{
    // Presetting 1:02:02 and ticking once gives "01:02:03", a non-zero time that the next New_game
    // has to leave on the label.
    probe->New_game();
    probe->Hours() = 1;
    probe->Minutes() = 2;
    probe->Seconds() = 2;
    tick(1);
    QCOMPARE(probe->timelbl()->caption(), QStringLiteral("01:02:03"));

    // New_game zeroes the counters and leaves a repeating 1000 ms Timer1 running, but does not
    // rewrite the label; only the next tick writes "00:00:01".
    probe->New_game();
    QCOMPARE(probe->Hours(), std::int16_t(0));
    QCOMPARE(probe->Minutes(), std::int16_t(0));
    QCOMPARE(probe->Seconds(), std::int16_t(0));
    QVERIFY(probe->Timer1().isActive());
    QCOMPARE(probe->Timer1().interval(), 1000);
    QVERIFY(!probe->Timer1().isSingleShot());
    QCOMPARE(probe->timelbl()->caption(), QStringLiteral("01:02:03"));

    tick(1);
    QCOMPARE(probe->timelbl()->caption(), QStringLiteral("00:00:01"));
}

void TestClock::gameOverStopsTheClockOnTheFinalTime()
{
    // 75 ticks are 1 minute 15 seconds, so the final time is "00:01:15"; Sound was turned off in
    // init.
    probe->New_game();
    tick(75);
    probe->Game_over(0);
    QVERIFY(!probe->Timer1().isActive());
    QCOMPARE(probe->timelbl()->caption(), QStringLiteral("00:01:15"));

    // The next game's first tick starts from zero again.
    probe->New_game();
    // As in the test above, starting a new game leaves the old time on the label until a tick.
    QCOMPARE(probe->timelbl()->caption(), QStringLiteral("00:01:15"));
    tick(1);
    QCOMPARE(probe->timelbl()->caption(), QStringLiteral("00:00:01"));
}

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestClock)
#include "tst_clock.moc"
