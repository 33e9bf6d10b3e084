/*
 * Tests the game clock's text and its tick through Qt data-driven tests, where each `_data` method
 * fills a table and Qt runs the matching test once per row, fetching columns by name. `text` rows
 * expect minutes and seconds as two digits and hours as at least two digits. The tick test starts
 * from a given time, advances it one tick at a time while checking that minutes and seconds stay
 * below 60, and then compares the rendered time.
 */
#include "gameclock.h"

#include <QtTest>

class TestGameClock : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void ticksCarryIntoMinutesAndHours_data();
    void ticksCarryIntoMinutesAndHours();
};

void TestGameClock::text_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("start") << 0 << 0 << 0 << "00:00:00";
    QTest::newRow("one second") << 0 << 0 << 1 << "00:00:01";
    QTest::newRow("last second of a minute") << 0 << 0 << 59 << "00:00:59";
    QTest::newRow("one minute") << 0 << 1 << 0 << "00:01:00";
    QTest::newRow("last second of an hour") << 0 << 59 << 59 << "00:59:59";
    QTest::newRow("one hour") << 1 << 0 << 0 << "01:00:00";
    // 99 hours is the widest value that still fits two digits; the next row checks that hours then
    // widen rather than being cut.
    QTest::newRow("two digits of hours full") << 99 << 59 << 59 << "99:59:59";
    QTest::newRow("hours grow a third digit") << 100 << 0 << 0 << "100:00:00";
}

void TestGameClock::text()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QTEST(gameclock::text(hours, minutes, seconds), "text");
}

void TestGameClock::ticksCarryIntoMinutesAndHours_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("text");

    QTest::newRow("first tick of a game") << 0 << 0 << 0 << 1 << "00:00:01";
    QTest::newRow("60th tick") << 0 << 0 << 0 << 60 << "00:01:00";
    QTest::newRow("61st tick") << 0 << 0 << 0 << 61 << "00:01:01";
    QTest::newRow("an hour of ticks") << 0 << 0 << 0 << 3600 << "01:00:00";
    // 360000 ticks is 100 × 3600, so this checks hours past two digits reached by ticking rather
    // than set directly.
    QTest::newRow("a hundred hours of ticks") << 0 << 0 << 0 << 360000 << "100:00:00";
    // A single tick must carry seconds into minutes and minutes into hours in the same step.
    QTest::newRow("seconds and minutes carry in one tick") << 0 << 59 << 59 << 1 << "01:00:00";
    // 58 seconds plus three ticks would pass 32767 hours, yet the expected text stays at
    // 32767:59:59, so the clock must hold at the largest 16-bit hour instead of wrapping.
    QTest::newRow("the 16-bit hours stop the clock at their end")
        << 32767 << 59 << 58 << 3 << "32767:59:59";
}

void TestGameClock::ticksCarryIntoMinutesAndHours()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, ticks);
    // tick updates h, m and s in place, so they are kept as 16-bit locals and read again after the
    // loop.
    auto h = static_cast<std::int16_t>(hours);
    auto m = static_cast<std::int16_t>(minutes);
    auto s = static_cast<std::int16_t>(seconds);
    for (int i = 0; i < ticks; ++i) {
        gameclock::tick(h, m, s);
        // Checked after every tick, not only at the end, so a transient 60 in either field fails
        // the row.
        QVERIFY(m < 60 && s < 60);
    }
    QTEST(gameclock::text(h, m, s), "text");
}

QTEST_GUILESS_MAIN(TestGameClock)
#include "tst_gameclock.moc"
