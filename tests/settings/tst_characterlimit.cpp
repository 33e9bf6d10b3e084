// The text boxes hold one line, and their limits count characters as a
// player sees them: an emoji, a flag or a letter with its accent is one, and
// no cut keeps half of one.
#include "characterlimit.h"
#include "dialoghelpers.h"
#include "fonts.h"
#include "form2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {

// One visible character, two UTF-16 code units.
const QString Emoji = QStringLiteral("\U0001F600");
// Two regional indicator symbols, four code units, shown as a single flag.
const QString Flag = QStringLiteral("\U0001F1E9\U0001F1EA");
// A letter followed by a combining accent: two code units, one visible character.
const QString Accented = QStringLiteral("e\u0301");
// One character below the name limit of 13.
const QString Twelve = QStringLiteral("ABCDEFGHIJKL");
const QString Thirteen = Twelve + QStringLiteral("M");
// Fourteen characters, each a single code unit, so left(13) is exactly the 13 kept.
const QString Cjk = QStringLiteral("一二三四五六七八九十百千万亿");

// Maps a row's box name to its edit; any name other than Text2 or Text1(1) gives Text1(2).
QLineEdit* box(Form2& d, const QString& name)
{
    return name == "Text2" ? d.Text2() : name == "Text1(1)" ? d.Text1(1) : d.Text1(2);
}

} // namespace

class CharacterLimitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    // Each row gives a text, the cursor in code units, a limit in visible characters, and the text
    // and cursor cut should leave.
    void cutKeepsWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor"); // -1: at the end
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor"); // -1: at the end

        // 13 characters in 14 code units: nothing is cut.
        QTest::newRow("12 letters and an emoji fit")
            << Twelve + Emoji << -1 << 13 << Twelve + Emoji << -1;
        // The emoji would be the 14th character, so both of its code units go.
        QTest::newRow("an emoji as the 14th goes whole")
            << Thirteen + Emoji << -1 << 13 << Thirteen << -1;
        // 28 code units cut to 26, keeping 13 whole emoji.
        QTest::newRow("14 emoji, 13 stay")
            << Emoji.repeated(14) << -1 << 13 << Emoji.repeated(13) << -1;
        QTest::newRow("CJK, 13 of 14 stay") << Cjk << -1 << 13 << Cjk.left(13) << -1;
        // A flag counts as one character, so 12 letters and a flag fit in 16 code units.
        QTest::newRow("a flag as the 13th fits")
            << Twelve + Flag << -1 << 13 << Twelve + Flag << -1;
        // The accent joins the 13th letter, so both stay.
        QTest::newRow("an accent on the 13th fits")
            << Twelve + Accented << -1 << 13 << Twelve + Accented << -1;
        // The accented 14th letter goes with its accent.
        QTest::newRow("an accented 14th goes whole")
            << Thirteen + Accented << -1 << 13 << Thirteen << -1;
        // With the target's limit of 2, a digit and an emoji are two characters in three code
        // units.
        QTest::newRow("target, 1 and an emoji fit") << "1" + Emoji << -1 << 2 << "1" + Emoji << -1;
        // Three characters: the emoji is dropped, not half of it.
        QTest::newRow("target, 12 and an emoji")
            << "12" + Emoji << -1 << 2 << QStringLiteral("12") << -1;
        // Three emoji pasted after "ABC" into 11 letters: the paste loses its tail.
        QTest::newRow("a paste in the middle") << "ABC" + Emoji.repeated(3) + "DEFGHIJK" << 9 << 13
                                               << "ABC" + Emoji.repeated(2) + "DEFGHIJK" << 7;
        // cut removes the characters just before the cursor; in the previous row cursor 9 (ABC
        // plus three two-unit emoji) loses the last emoji and moves back to 7; here nothing lies
        // before cursor 0, so the excess comes off the end and the cursor stays.
        QTest::newRow("too much after the cursor, the last go")
            << Thirteen + "N" << 0 << 13 << Thirteen << 0;
    }

    // cut returns the kept text and moves the cursor it is given by reference, both in code units.
    void cutKeepsWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);
        // A cursor of -1 becomes the text's length in code units.
        int at = cursor < 0 ? static_cast<int>(text.size()) : cursor;
        QCOMPARE(characterlimit::cut(text, limit, at), kept);
        // The expected cursor of -1 means the end of the kept text.
        QCOMPARE(at, keptCursor < 0 ? static_cast<int>(kept.size()) : keptCursor);
    }

    // Each row names a box, whether input is typed or pasted, and what the box should hold
    // afterwards.
    void boxesTakeWholeCharactersTypedOrPasted_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("typed"); // else pasted
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("held");

        QTest::newRow("first name, typed, 12 letters and an emoji")
            << "Text1(1)" << true << Twelve + Emoji << Twelve + Emoji;
        QTest::newRow("first name, typed, an emoji as the 14th")
            << "Text1(1)" << true << Thirteen + Emoji << Thirteen;
        QTest::newRow("first name, typed, an accent on the 13th letter")
            << "Text1(1)" << true << Twelve + Accented << Twelve + Accented;
        QTest::newRow("first name, pasted, an accented 14th")
            << "Text1(1)" << false << Thirteen + Accented << Thirteen;
        // Fourteen single-unit characters pasted at once keep the first 13.
        QTest::newRow("first name, pasted, CJK") << "Text1(1)" << false << Cjk << Cjk.left(13);
        QTest::newRow("second name, pasted, 13 emoji at once")
            << "Text1(2)" << false << Emoji.repeated(13) << Emoji.repeated(13);
        QTest::newRow("second name, pasted, 14 emoji at once")
            << "Text1(2)" << false << Emoji.repeated(14) << Emoji.repeated(13);
        // Text2's limit is 2 characters; an emoji as the second still fits.
        QTest::newRow("target, typed, 1 and an emoji")
            << "Text2" << true << "1" + Emoji << "1" + Emoji;
        QTest::newRow("target, pasted, 12 and an emoji")
            << "Text2" << false << "12" + Emoji << QStringLiteral("12");
    }

    void boxesTakeWholeCharactersTypedOrPasted()
    {
        QFETCH(QString, box);
        QFETCH(bool, typed);
        QFETCH(QString, input);
        QFETCH(QString, held);
        Form2 d;
        // The dialog is shown and the edit focused before input, as when a player types.
        d.show();
        // Unticking Check2 enables Text2, which is disabled while it is ticked.
        d.Check2()->setCheckState(Qt::Unchecked);
        QLineEdit* edit = ::box(d, box);
        edit->setFocus();
        // Selecting all makes the input replace the box's starting text.
        edit->selectAll();
        if (typed)
            typeText(edit, input);
        else
            pasteText(edit, input);
        QCOMPARE(edit->text(), held);
        // The cursor ends after the held text, counted in code units.
        QCOMPARE(edit->cursorPosition(), held.size());
    }

    // As at a plain maximum length: the text, the cursor and the undo stay.
    void aKeyPastTheLimitIsRefused()
    {
        Form2 d;
        QLineEdit* edit = d.Text1(1);
        edit->clear();
        // Thirteen letters fill the box to its limit.
        QTest::keyClicks(edit, Thirteen);
        edit->setCursorPosition(5);
        // Both the emoji and the X would pass the limit, so each is refused.
        typeText(edit, Emoji + "X");
        QCOMPARE(edit->text(), Thirteen);
        QCOMPARE(edit->cursorPosition(), 5);
        // The refused keys leave the undo history of the typed letters in place.
        QVERIFY(edit->isUndoAvailable());
    }

    void aPasteInTheMiddleIsCutAtTheLimit()
    {
        Form2 d;
        QLineEdit* edit = d.Text1(2);
        // Eleven letters leave room for two more characters.
        edit->setText(QStringLiteral("ABCDEFGHIJK"));
        edit->setCursorPosition(3);
        pasteText(edit, Emoji.repeated(3));
        QCOMPARE(edit->text(), "ABC" + Emoji.repeated(2) + "DEFGHIJK");
        // Two emoji of two code units each after ABC put the cursor at 3 + 4 = 7.
        QCOMPARE(edit->cursorPosition(), 7);
    }

    // Each row gives a box, its text and cursor before the paste, the pasted text, and the text
    // and cursor after.
    void aPasteKeepsOneLineWithoutControlCharacters_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("heldCursor");

        const QString name = QStringLiteral("Text1(1)");
        const QString target = QStringLiteral("Text2");
        // The paste stops at the first line break, so only Line one (8 code units) goes in.
        QTest::newRow("\\n") << name << "" << 0 << QStringLiteral("Line one\nTwo") << "Line one"
                             << 8;
        QTest::newRow("\\r\\n") << name << "" << 0 << QStringLiteral("Line one\r\nTwo")
                                << "Line one" << 8;
        QTest::newRow("\\r") << name << "" << 0 << QStringLiteral("Line one\rTwo") << "Line one"
                             << 8;
        // Unicode line and paragraph separators end the line as a newline does.
        QTest::newRow("a Unicode line separator")
            << name << "" << 0 << QStringLiteral("Line one\u2028Two") << "Line one" << 8;
        QTest::newRow("a Unicode paragraph separator")
            << name << "" << 0 << QStringLiteral("Line one\u2029Two") << "Line one" << 8;
        // NEL, vertical tab and form feed also end the pasted line.
        QTest::newRow("next line (NEL)")
            << name << "" << 0 << QStringLiteral("Nel\u0085After") << "Nel" << 3;
        QTest::newRow("a vertical tab")
            << name << "" << 0 << QStringLiteral("Vt\u000BAfter") << "Vt" << 2;
        QTest::newRow("a form feed")
            << name << "" << 0 << QStringLiteral("Ff\u000CAfter") << "Ff" << 2;
        // A tab is not dropped but turned into a blank.
        QTest::newRow("a tab becomes a blank")
            << name << "" << 0 << QStringLiteral("Ann\tBob") << "Ann Bob" << 7;
        // Other control characters, including DEL and a C1 control, are removed and the rest
        // joined.
        QTest::newRow("other control characters are left out")
            << name << "" << 0 << QStringLiteral("A\u0007B\u001BC\u007FD\u0090") << "ABCD" << 4;
        // Only x is inserted at cursor 2; CD stays after it and the cursor ends at 3.
        QTest::newRow("into the middle, the text after the cursor stays")
            << name << "ABCD" << 2 << QStringLiteral("x\ny") << "ABxCD" << 3;
        // Nothing precedes the break, so the text and cursor are unchanged.
        QTest::newRow("a paste that starts with a break inserts nothing")
            << name << "ABCD" << 2 << QStringLiteral("\nTwo") << "ABCD" << 2;
        // The break is handled first, then the limit: 11 letters plus LMN are 14, so N goes and
        // the cursor ends at 13.
        QTest::newRow("then the limit") << QStringLiteral("Text1(2)") << "ABCDEFGHIJK" << 11
                                        << QStringLiteral("LMN\nO") << Thirteen << 13;
        // Text2 takes only the first line as well.
        QTest::newRow("target") << target << "" << 0 << QStringLiteral("7\r\n8") << "7" << 1;
        QTest::newRow("target, next line")
            << target << "" << 0 << QStringLiteral("4\u00859") << "4" << 1;
    }

    void aPasteKeepsOneLineWithoutControlCharacters()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        QFETCH(int, heldCursor);
        Form2 d;
        // Text2 must be enabled to take a paste.
        d.Check2()->setCheckState(Qt::Unchecked);
        QLineEdit* edit = ::box(d, box);
        edit->setText(before);
        edit->setCursorPosition(cursor);
        pasteText(edit, pasted);
        QCOMPARE(edit->text(), held);
        QCOMPARE(edit->cursorPosition(), heldCursor);
    }

    // The main window fills the names in with setText.
    void aTextSetByTheProgramIsCutToo()
    {
        // Text set by the program obeys the same limit as typing and pasting.
        Form2 d;
        QLineEdit* edit = d.Text1(1);
        // Thirteen letters fit; a later setText adding an emoji is cut back to them.
        edit->setText(Thirteen);
        edit->setText(Thirteen + Emoji);
        QCOMPARE(edit->text(), Thirteen);
        // Fourteen emoji set at once keep 13 whole ones.
        edit->setText(Emoji.repeated(14));
        QCOMPARE(edit->text(), Emoji.repeated(13));
    }
};

QTEST_MAIN(CharacterLimitTest)
#include "tst_characterlimit.moc"
