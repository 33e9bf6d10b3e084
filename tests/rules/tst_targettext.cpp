/*
 * Tests reading a target from text: readNumber takes the number at the start of the text, and
 * targetOf turns it into an integer target. The rows allow leading blanks or tabs, one sign, ASCII
 * digits and one decimal point, and reject exponents, hexadecimal, infinity and non-ASCII digits.
 * Reading stops at the first character that does not fit, and text with no number reads as 0. The
 * target is the number floored and capped at the largest int.
 */
#include "targettext.h"

#include <QtTest>

class TestTargetText : public QObject {
    Q_OBJECT

private slots:
    void readsTheNumberAtTheStart_data();
    void readsTheNumberAtTheStart();
};

void TestTargetText::readsTheNumberAtTheStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("target");

    QTest::newRow("empty") << "" << 0.0 << 0;
    QTest::newRow("zero") << "0" << 0.0 << 0;
    QTest::newRow("negative") << "-3" << -3.0 << -3;
    // A fraction reads as 0.5 but floors to target 0.
    QTest::newRow("fraction without digits before the point") << ".5" << 0.5 << 0;
    QTest::newRow("letter first") << "a5" << 0.0 << 0;
    QTest::newRow("one") << "1" << 1.0 << 1;
    QTest::newRow("stops at a letter") << "5a" << 5.0 << 5;
    QTest::newRow("leading blank") << " 7" << 7.0 << 7;
    QTest::newRow("leading tab") << "\t7" << 7.0 << 7;
    QTest::newRow("trailing point") << "7." << 7.0 << 7;
    QTest::newRow("largest target") << "99" << 99.0 << 99;
    QTest::newRow("plus sign") << "+4" << 4.0 << 4;
    // The sign must be followed directly by a digit or point, so "- 3" reads nothing.
    QTest::newRow("blank after the sign stops the reading") << "- 3" << 0.0 << 0;
    QTest::newRow("blank inside the digits stops the reading") << "1 2" << 1.0 << 1;
    QTest::newRow("fraction is floored") << "1.9" << 1.9 << 1;
    // Flooring goes down, so -0.5 gives -1 rather than 0.
    QTest::newRow("negative fraction floors downwards") << "-0.5" << -0.5 << -1;
    QTest::newRow("blanks only") << "  " << 0.0 << 0;
    QTest::newRow("sign only") << "-" << 0.0 << 0;
    QTest::newRow("point only") << "." << 0.0 << 0;
    QTest::newRow("second point stops the reading") << "1.2.3" << 1.2 << 1;
    // Reading stops at "e", so only the 2 counts.
    QTest::newRow("no exponent") << "2e1" << 2.0 << 2;
    // Only the leading 0 is read, and it stops at the "x".
    QTest::newRow("no hexadecimal") << "0x1F" << 0.0 << 0;
    QTest::newRow("no infinity") << "inf" << 0.0 << 0;
    QTest::newRow("only ASCII digits") << QStringLiteral("\u0665") << 0.0 << 0;
    // 1e20 is past the int range, so the target stops at the int maximum instead of overflowing.
    QTest::newRow("huge number saturates the target")
        << "99999999999999999999" << 1e20 << std::numeric_limits<int>::max();
}

void TestTargetText::readsTheNumberAtTheStart()
{
    QFETCH(QString, text);
    QTEST(targettext::readNumber(text), "number");
    QTEST(targettext::targetOf(text), "target");
}

QTEST_GUILESS_MAIN(TestTargetText)
#include "tst_targettext.moc"
