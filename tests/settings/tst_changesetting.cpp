// Change_setting: the names, the mode, the turn label, the sound and the
// adult flag read back from the dialog, also in the middle of a game.
#include "fakeplayer.h"
#include "fonts.h"
#include "settingshelpers.h"

#include <QCheckBox>

namespace {
// The name a player gets when his box is confirmed empty; only an empty box gets it, since a box
// of blanks is kept as typed.
const QString Unnamed = QStringLiteral("Ravuzu Radozo");
}

class ChangeSettingTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all test functions, so every test measures labels with the same substitute
    // fonts.
    void initTestCase() { fonts::installSubstitutes(); }
    // Runs after each test function and closes any settings dialog it left open, so the next test
    // does not start with one.
    void cleanup() { closeSettingsDialogs(); }

    // Each row gives what is typed in the two name boxes and the names expected back in Nama()[1]
    // and Nama()[2] after OK.
    void namesAreStoredAsTypedAndEmptyBecomesRavuzuRadozo_data()
    {
        QTest::addColumn<QString>("typed1");
        QTest::addColumn<QString>("typed2");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        const QString blanks = QStringLiteral("   ");
        // Only truly empty boxes are replaced: both empty strings come back as Unnamed.
        QTest::newRow("both empty") << QString() << QString() << Unnamed << Unnamed;
        // Three blanks count as a name: they are neither trimmed nor replaced by Unnamed.
        QTest::newRow("blanks only")
            << blanks << QStringLiteral("B") << blanks << QStringLiteral("B");
        QTest::newRow("blanks kept around") << QStringLiteral(" Ann ") << QStringLiteral("Bob")
                                            << QStringLiteral(" Ann ") << QStringLiteral("Bob");
        // Tags and an ampersand are stored literally; the label's plain-text format keeps them
        // from being read as markup or a mnemonic.
        QTest::newRow("markup is plain text")
            << QStringLiteral("<i>Ann</i>") << QStringLiteral("&Bob")
            << QStringLiteral("<i>Ann</i>") << QStringLiteral("&Bob");
    }

    void namesAreStoredAsTypedAndEmptyBecomesRavuzuRadozo()
    {
        QFETCH(QString, typed1);
        QFETCH(QString, typed2);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        Form1 f;
        Form1Probe p{f};
        // Mode 1, so the second name label shows the second player's name rather than Com.
        confirmSettings(p, typed1, typed2, 1);
        QCOMPARE(p.Nama()[1], name1);
        QCOMPARE(p.Nama()[2], name2);
        // Index 3 holds the computer's name, which stays Com whatever the boxes say.
        QCOMPARE(p.Nama()[3], QStringLiteral("Com"));
        // Bare names until the next new game puts the colons back.
        QCOMPARE(p.namalbl(1)->text(), name1);
        QCOMPARE(p.namalbl(2)->text(), name2);
        // Plain text is what lets the tags show as characters instead of turning the name italic.
        QCOMPARE(p.namalbl(1)->textFormat(), Qt::PlainText);
        // A new game rewrites both labels, now with a trailing colon after each name.
        p.New_game();
        QCOMPARE(p.namalbl(1)->text(), name1 + ':');
        QCOMPARE(p.namalbl(2)->text(), name2 + ':');
    }

    void modeTwoShowsComInTheSecondNameLabel()
    {
        Form1 f;
        Form1Probe p{f};
        // Mode 2 makes the second label read Com, though the typed second name is still stored.
        confirmSettings(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 2);
        QCOMPARE(p.Mode(), std::int16_t(2));
        // The second name survives in Nama()[2] while hidden, so going back to mode 1 shows it
        // again without retyping.
        QCOMPARE(p.Nama()[2], QStringLiteral("Bob"));
        QCOMPARE(p.namalbl(1)->text(), QStringLiteral("Ann"));
        QCOMPARE(p.namalbl(2)->text(), QStringLiteral("Com"));
        confirmSettings(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 1);
        QCOMPARE(p.Mode(), std::int16_t(1));
        QCOMPARE(p.namalbl(2)->text(), QStringLiteral("Bob"));
    }

    // Typed or pasted up to the limit, an emoji stays whole: in the names, the
    // labels and the boxes of the next opening.
    void namesAtTheLimitKeepWholeCharacters()
    {
        // One character outside the Basic Multilingual Plane, stored as two UTF-16 code units.
        const QString emoji = QStringLiteral("\U0001F600");
        // 12 letters plus the emoji make 13 characters, the name limit, but 14 code units; a limit
        // counting code units would split the emoji.
        const QString typed = QStringLiteral("ABCDEFGHIJKL") + emoji;
        Form1 f;
        Form1Probe p{f};
        // A game is started first so that player 1 is to move and the turn label takes the new
        // first name.
        p.New_game();
        Form2* d = openSettings(p);
        d->Text1(1)->selectAll();
        // The extra emoji would be the 14th character and is refused whole.
        typeText(d->Text1(1), typed + emoji);
        d->Text1(2)->selectAll();
        // Fourteen emoji are 28 code units; the paste keeps 13 whole ones.
        pasteText(d->Text1(2), emoji.repeated(14));
        clickOk(d);
        // The dialog deletes itself on close; pending deletes are flushed before the stored names
        // are read.
        flushDeletes();
        QCOMPARE(p.Nama()[1], typed);
        QCOMPARE(p.Nama()[2], emoji.repeated(13));
        QCOMPARE(p.namalbl(1)->text(), typed);
        QCOMPARE(p.namalbl(2)->text(), emoji.repeated(13));
        // Player 1 is to move, so the turn label shows the new first name too.
        QCOMPARE(p.giliranlbl()->text(), typed);

        // Reopening refills the boxes from the stored names, which already fit and come back
        // unchanged.
        d = openSettings(p);
        QCOMPARE(d->Text1(1)->text(), typed);
        QCOMPARE(d->Text1(2)->text(), emoji.repeated(13));
    }

    // A pasted second line never reaches a name or a label.
    void aPastedNameKeepsItsFirstLine()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        Form2* d = openSettings(p);
        d->Text1(1)->selectAll();
        pasteText(d->Text1(1), QStringLiteral("Line one\nTwo"));
        d->Text1(2)->selectAll();
        // The tab is expected to become a blank and the trailing CR LF to vanish.
        pasteText(d->Text1(2), QStringLiteral("Ann\tBob\r\n"));
        clickOk(d);
        flushDeletes();
        QCOMPARE(p.Nama()[1], QStringLiteral("Line one"));
        QCOMPARE(p.Nama()[2], QStringLiteral("Ann Bob"));
        QCOMPARE(p.namalbl(1)->text(), QStringLiteral("Line one"));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Line one"));
        // One line high, as the stored label is.
        QCOMPARE(p.namalbl(1)->height(), 13);
    }

    // Each row sets whether a game runs and whose turn it is, with the turn label expected after
    // OK in mode 2.
    void turnLabelShowsTheNewNameOfTheSideToMove_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("giliran");
        QTest::addColumn<QString>("label");
        // Without a game the turn label keeps its starting caption, whatever Giliran holds.
        QTest::newRow("no game yet") << false << 1 << "None/Tuyul";
        QTest::newRow("player 1 to move") << true << 1 << "Ann";
        QTest::newRow("player 2 to move") << true << 2 << "Bob";
        // Giliran 3 is the computer's turn, so the label shows Com.
        QTest::newRow("computer to move") << true << 3 << "Com";
    }

    void turnLabelShowsTheNewNameOfTheSideToMove()
    {
        QFETCH(bool, running);
        QFETCH(int, giliran);
        QFETCH(QString, label);
        Form1 f;
        Form1Probe p{f};
        if (running)
            p.New_game();
        // The turn is set directly rather than by clicks, to reach each side cheaply.
        p.Giliran() = static_cast<std::int16_t>(giliran);
        confirmSettings(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 2);
        QCOMPARE(p.giliranlbl()->text(), label);
        // OK rewrites the label but never changes whose turn it is.
        QCOMPARE(p.Giliran(), std::int16_t(giliran));
    }

    void okAfterAGameEndedKeepsTheTurnLabel()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        // A caption of its own shows whether OK touches the label.
        p.giliranlbl()->setCaption(QStringLiteral("Last mover"));
        // With Gamesselesai at -1, OK is expected to leave the turn label as it was.
        f.Gamesselesai = -1;
        confirmSettings(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 1);
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Last mover"));
    }

    void switchToComputerLeavesPlayerTwoTheTurn()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        // Player 1 places with a left click, so the turn passes to player 2.
        QTest::mouseRelease(p.box(1), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(p.Giliran(), std::int16_t(2));
        // The switch to mode 2 happens while player 2 is to move.
        confirmSettings(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 2);
        QCOMPARE(p.Giliran(), std::int16_t(2));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Bob"));
        // Timer2 starts only when the computer is to move, and here player 2 still is.
        QVERIFY(!p.Timer2().isActive());
        // Player 2's click is still taken; then the turn goes to player 1, not the computer.
        QTest::mouseRelease(p.box(81), Qt::RightButton, {}, QPoint(5, 5));
        // A right click places O.
        QCOMPARE(p.Board()[81], std::int16_t(board::O));
        // After player 2's move the turn goes to player 1, not to Giliran 3.
        QCOMPARE(p.Giliran(), std::int16_t(1));
        QVERIFY(!p.Timer2().isActive());
        // Now player 1 moves in mode 2, so the turn becomes the computer's and Timer2 starts.
        QTest::mouseRelease(p.box(41), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(p.Giliran(), std::int16_t(3));
        QVERIFY(p.Timer2().isActive());
    }

    void switchToPlayersKeepsThePendingComputerMove()
    {
        Form1 f;
        Form1Probe p{f};
        // The mode is set before New_game so the game starts against the computer.
        p.Mode() = 2;
        p.New_game();
        // After player 1's move the computer's reply is pending on Timer2.
        QTest::mouseRelease(p.box(1), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(p.Timer2().isActive());
        confirmSettings(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 1);
        QCOMPARE(p.Mode(), std::int16_t(1));
        // Switching to mode 1 does not stop the pending move.
        QVERIFY(p.Timer2().isActive());
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Com"));
        // The slot is called directly instead of waiting for the tick.
        p.Timer2_Timer();
        QCOMPARE(p.Board()[2], std::int16_t(board::S)); // next to box 1, its letter
        // With mode 1 now set, the turn after the computer's move returns to player 1 and the
        // timer stops.
        QCOMPARE(p.Giliran(), std::int16_t(1));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Ann"));
        QVERIFY(!p.Timer2().isActive());
    }

    void soundOffMakesTheNextPlacementSilent()
    {
        // Its ids() list is compared with the sounds the moves should have played.
        FakePlayer player;
        Form1 f;
        Form1Probe p{f};
        p.Mode() = 2;
        p.New_game();
        Form2* d = openSettings(p);
        // The second sound option turns the sound off.
        QTest::mouseClick(d->Option1(2), Qt::LeftButton);
        clickOk(d);
        // Hot and Sound are read straight from the window fields.
        QVERIFY(!f.Sound);
        QTest::mouseRelease(p.box(41), Qt::LeftButton, {}, QPoint(5, 5));
        // Drives the computer's reply so both the click and the computer's move are checked for
        // sound.
        p.Timer2_Timer();
        QCOMPARE(p.Board()[31], std::int16_t(board::S)); // the computer moved, silently
        // An empty list means neither placement played a sound.
        QCOMPARE(player.ids(), QList<int>());

        d = openSettings(p);
        // The dialog reopens with the stored sound choice selected.
        QVERIFY(d->Option1(2)->isChecked());
        QTest::mouseClick(d->Option1(1), Qt::LeftButton);
        clickOk(d);
        QTest::mouseRelease(p.box(61), Qt::LeftButton, {}, QPoint(5, 5));
        // With sound back on, one placement click plays sound 2.
        QCOMPARE(player.ids(), QList<int>{2});
    }

    void adultBoxStateGoesToHotAndBack()
    {
        Form1 f;
        Form1Probe p{f};
        confirmSettings(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 1);
        // Check1 starts partially checked and disabled, and confirming it leaves Hot false.
        QVERIFY(!f.Hot);
        f.Hot = true;
        Form2* d = openSettings(p);
        // The dialog opens with Check1 showing Hot as Checked.
        QCOMPARE(d->Check1()->checkState(), Qt::Checked);
        clickOk(d);
        // Confirming an unchanged Checked box keeps Hot true.
        QVERIFY(f.Hot);
    }
};

// Creates the application object and runs the private slots in declaration order.
QTEST_MAIN(ChangeSettingTest)
#include "tst_changesetting.moc"
