// The settings between the main window and the dialog: the fill, the
// refill, the target that "&Okey" hands over, and Cancel.
#include "fonts.h"
#include "settingshelpers.h"

#include <QCheckBox>
#include <QPointer>

namespace {

const QString Unnamed = QStringLiteral("Ravuzu Radozo");

// Counts top-level widgets that are Form2, so a refill can be told apart from a second dialog.
// qobject_cast gives null for any other widget, and the bool adds 0 or 1.
int openDialogs()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<Form2*>(w) != nullptr;
    return count;
}

} // namespace

class SettingsFlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::installSubstitutes(); }
    // Runs after every test function and after every data row. A dialog left by one row is
    // therefore never returned by the next row's openSettings or counted by openDialogs.
    void cleanup() { closeSettingsDialogs(); }

    // A target of 0 stands for "until all filled". The rows cover that start-up case, a numbered
    // target with sound off, and the adult flag set.
    void fillShowsTheCurrentSettings_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("hot");
        QTest::newRow("start-up values") << 1 << 0 << true << false;
        QTest::newRow("computer, target 7, sound off") << 2 << 7 << false << false;
        QTest::newRow("adult flag on") << 1 << 99 << true << true;
    }

    void fillShowsTheCurrentSettings()
    {
        QFETCH(int, mode);
        QFETCH(int, target);
        QFETCH(bool, sound);
        QFETCH(bool, hot);
        Form1 f;
        Form1Probe p{f};
        p.Mode() = static_cast<std::int16_t>(mode);
        p.Target() = target;
        f.Sound = sound;
        f.Hot = hot;
        // Markup in one name and a blank second name check that names are copied as they are. The
        // markup is not stripped and the blanks are not trimmed.
        p.Nama()[1] = QStringLiteral("<b>Ann</b>");
        p.Nama()[2] = QStringLiteral("  ");
        Form2* d = openSettings(p);
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), d->Command1());
        QCOMPARE(d->mode1(mode)->textColor(), Form2::ChosenMode);
        // 3 - mode picks the other of the two modes: mode 1 gives 2 and mode 2 gives 1.
        QCOMPARE(d->mode1(3 - mode)->textColor(), Form2::OtherMode);
        QCOMPARE(d->Check2()->checkState(), target == 0 ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(d->Text2()->isEnabled(), target != 0);
        // With target 0 the box still shows 20, with Check2 ticked and the box disabled. A target
        // of 7 shows "7".
        QCOMPARE(d->Text2()->text(), target == 0 ? QStringLiteral("20") : QString::number(target));
        QCOMPARE(d->Check1()->checkState(), hot ? Qt::Checked : Qt::Unchecked);
        // Check1 follows Hot but stays disabled in every row.
        QVERIFY(!d->Check1()->isEnabled());
        QCOMPARE(d->Text1(1)->text(), QStringLiteral("<b>Ann</b>"));
        QCOMPARE(d->Text1(2)->text(), QStringLiteral("  "));
        QCOMPARE(d->Option1(1)->isChecked(), sound);
        QCOMPARE(d->Option1(2)->isChecked(), !sound);
    }

    // Every control is moved away from the stored values, then openSettings is called again. It
    // must refill the same dialog from the main window's values.
    void refillLosesUnconfirmedChangesAndOpensNoSecondDialog()
    {
        Form1 f;
        Form1Probe p{f};
        Form2* d = openSettings(p);
        d->move(10, 20);
        QTest::mouseClick(d->mode1(2), Qt::LeftButton);
        d->Text1(1)->setText(QStringLiteral("Changed"));
        d->Check2()->setCheckState(Qt::Unchecked);
        d->Text2()->setText(QStringLiteral("9"));
        d->Option1(2)->setChecked(true);

        // A second openSettings returns the dialog already open instead of creating another.
        QCOMPARE(openSettings(p), d);
        QCOMPARE(openDialogs(), 1);
        QCOMPARE(d->pos(), QPoint(10, 20)); // it stays where it is
        QCOMPARE(d->mode1(1)->textColor(), Form2::ChosenMode);
        QCOMPARE(d->mode1(2)->textColor(), Form2::OtherMode);
        QCOMPARE(d->Text1(1)->text(), Unnamed);
        QCOMPARE(d->Check2()->checkState(), Qt::Checked);
        QVERIFY(!d->Text2()->isEnabled());
        // With no target the box keeps whatever it holds.
        QCOMPARE(d->Text2()->text(), QStringLiteral("9"));
        // Option1(1) is checked again because Sound is on at start-up, as the cancel test also
        // checks.
        QVERIFY(d->Option1(1)->isChecked());
    }

    void openingAfterACloseStartsFromTheStoredLayout()
    {
        Form1 f;
        Form1Probe p{f};
        QPointer<Form2> first = openSettings(p);
        first->Check2()->setCheckState(Qt::Unchecked);
        first->Text2()->setText(QStringLiteral("9"));
        QTest::mouseClick(first->Command2(), Qt::LeftButton);
        // Cancel deletes the dialog once pending deletions run, so the QPointer goes null.
        flushDeletes();
        QVERIFY(!first);
        QVERIFY(!p.settingsDialog());
        Form2* second = openSettings(p);
        QVERIFY(second);
        // The typed "9" did not outlive the closed dialog. Target is still 0, so the new dialog
        // shows 20, unlike a refill, which keeps the box's text.
        QCOMPARE(second->Text2()->text(), QStringLiteral("20"));
        QCOMPARE(openDialogs(), 1);
    }

    void dialogOpensCentredOnTheMainWindow()
    {
        Form1 f;
        f.move(100, 80);
        f.show();
        Form1Probe p{f};
        Form2* d = openSettings(p);
        // A tolerance of 2 absorbs rounding. An offset of (1,1) sums to 2 and passes; (2,1) fails.
        const QPoint offset = d->geometry().center() - f.geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
    }

    // Unticked, the leading number of the text is taken: "5a" gives 5, " 7" gives 7, "7." gives 7.
    // Ticked always gives 0, whatever the text.
    void okSetsTheTarget_data()
    {
        QTest::addColumn<bool>("untilAllFilled");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("target");
        QTest::newRow("1") << false << "1" << 1;
        QTest::newRow("5a") << false << "5a" << 5;
        QTest::newRow("blank 7") << false << " 7" << 7;
        QTest::newRow("7 point") << false << "7." << 7;
        QTest::newRow("99") << false << "99" << 99;
        QTest::newRow("ticked, 5a") << true << "5a" << 0;
        QTest::newRow("ticked, empty") << true << "" << 0;
    }

    void okSetsTheTarget()
    {
        QFETCH(bool, untilAllFilled);
        QFETCH(QString, text);
        QFETCH(int, target);
        Form1 f;
        Form1Probe p{f};
        // Starting at 42 shows that OK overwrote the target, the rows that expect 0 included.
        p.Target() = 42;
        Form2* d = openSettings(p);
        d->Check2()->setCheckState(untilAllFilled ? Qt::Checked : Qt::Unchecked);
        d->Text2()->setText(text);
        clickOk(d);
        flushDeletes();
        QVERIFY(!p.settingsDialog());
        QCOMPARE(p.Target(), target);
    }

    void untickingWithTheStoredTextSetsTwenty()
    {
        Form1 f;
        Form1Probe p{f};
        Form2* d = openSettings(p);
        // A click near the left edge, centred vertically, unticks the box from its ticked start
        // and enables Text2.
        QTest::mouseClick(d->Check2(), Qt::LeftButton, {}, QPoint(5, d->Check2()->height() / 2));
        QVERIFY(d->Text2()->isEnabled());
        clickOk(d);
        // Text2 still holds the 20 from the fill, so OK hands over 20.
        QCOMPARE(p.Target(), 20);
    }

    // A target of 0 typed into the box is refused. The dialog stays open, and nothing reaches the
    // main window, not even the new name.
    void refusedTargetHandsNothingOverAndCanBeCancelled()
    {
        Form1 f;
        Form1Probe p{f};
        Form2* d = openSettings(p);
        d->Text1(1)->setText(QStringLiteral("Zed"));
        d->Check2()->setCheckState(Qt::Unchecked);
        d->Text2()->setText(QStringLiteral("0"));
        clickOk(d);
        QVERIFY(answerOpenMessageBox().shown);
        QCOMPARE(p.settingsDialog(), d);
        // The refusal holds back the name as well as the target.
        QCOMPARE(p.Nama()[1], Unnamed);
        QCOMPARE(p.Target(), 0);
        QTest::mouseClick(d->Command2(), Qt::LeftButton);
        flushDeletes();
        QVERIFY(!p.settingsDialog());
        QCOMPARE(p.Nama()[1], Unnamed);
        QCOMPARE(p.Target(), 0);
    }

    // Closing the main window takes the dialog along, and with it a refusal
    // that nobody answered.
    void closingTheMainWindowTakesTheRefusalAlong()
    {
        Form1 f;
        Form1Probe p{f};
        f.show();
        // Held in a QPointer so that its deletion along with the dialog can be seen.
        QPointer<QMessageBox> refusal = refuseATarget(openSettings(p));
        QVERIFY(refusal);
        f.close();
        flushDeletes();
        QVERIFY(!p.settingsDialog());
        QVERIFY(!refusal);
    }

    // The question holds up the main window, the refusal the dialog, and
    // neither waits for the other: Yes starts the new game at once.
    void yesStartsTheNewGameWhileTheRefusalIsOpen()
    {
        Form1 f;
        Form1Probe p{f};
        f.show();
        p.New_game();
        // A mark in cell 5 makes the new game's clearing of the board visible.
        p.Board()[5] = board::O;
        Form2* d = openSettings(p);
        // Button 0 asks its question on the main window, and openBoxOf finds that box.
        p.tombol_Click(0);
        QMessageBox* question = openBoxOf(&f);
        QMessageBox* refusal = refuseATarget(d);
        QVERIFY(question && refusal);

        question->button(QMessageBox::Yes)->click();
        // Cell 5 is empty while the refusal is still showing, so Yes did not wait for it.
        QCOMPARE(p.Board()[5], board::Empty);
        QVERIFY(refusal->isVisible());
        refusal->button(QMessageBox::Ok)->click();
        QVERIFY(d->isVisible());
    }

    // The dialog may go, refusal and all, while the question stays open:
    // the question still takes its answer.
    void theQuestionOutlivesARefusalAndItsDialog()
    {
        Form1 f;
        Form1Probe p{f};
        f.show();
        p.New_game();
        p.Board()[5] = board::O;
        // A QPointer, because the dialog is deleted before the question is answered.
        QPointer<Form2> d = openSettings(p);
        QMessageBox* refusal = refuseATarget(d);
        p.tombol_Click(0);
        QMessageBox* question = openBoxOf(&f);
        QVERIFY(question && refusal);

        refusal->button(QMessageBox::Ok)->click();
        QTest::mouseClick(d->Command2(), Qt::LeftButton);
        flushDeletes();
        QVERIFY(!d);
        QVERIFY(question->isVisible());
        question->button(QMessageBox::Yes)->click();
        QCOMPARE(p.Board()[5], board::Empty);
    }

    // The settings button brings the dialog to the front and the refusal
    // that holds it up in front of it; once answered, the dialog is active
    // again and takes the keys.
    void theRefusalStaysInFrontOfItsDialog()
    {
        Form1 f;
        Form1Probe p{f};
        f.show();
        Form2* d = openSettings(p);
        QMessageBox* refusal = refuseATarget(d);
        QTRY_COMPARE(QApplication::activeWindow(), refusal);
        // Button 1 is the settings button. Even after it, the refusal stays the active window.
        p.tombol_Click(1);
        QTRY_COMPARE(QApplication::activeWindow(), refusal);
        refusal->button(QMessageBox::Ok)->click();
        QTRY_COMPARE(QApplication::activeWindow(), d);
    }

    void cancelAndTheCloseBoxChangeNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("cancel") << false;
        QTest::newRow("close box") << true;
    }

    void cancelAndTheCloseBoxChangeNothing()
    {
        QFETCH(bool, closeBox);
        Form1 f;
        Form1Probe p{f};
        Form2* d = openSettings(p);
        QTest::mouseClick(d->mode1(2), Qt::LeftButton);
        d->Text1(1)->setText(QStringLiteral("A"));
        d->Text1(2)->setText(QStringLiteral("B"));
        d->Check2()->setCheckState(Qt::Unchecked);
        d->Text2()->setText(QStringLiteral("9"));
        d->Option1(2)->setChecked(true);
        // close() stands in for the title bar's close box.
        if (closeBox)
            d->close();
        else
            QTest::mouseClick(d->Command2(), Qt::LeftButton);
        flushDeletes();
        // Every value is still the start-up one: mode 1, target 0, sound on and the two default
        // names.
        QCOMPARE(p.Mode(), std::int16_t(1));
        QCOMPARE(p.Nama()[1], Unnamed);
        QCOMPARE(p.Nama()[2], QStringLiteral("Player 2"));
        QCOMPARE(p.Target(), 0);
        QVERIFY(f.Sound);
        // The main window's name labels are the names followed by a colon.
        QCOMPARE(p.namalbl(1)->text(), Unnamed + ':');
        QCOMPARE(p.namalbl(2)->text(), QStringLiteral("Player 2:"));

        d = openSettings(p);
        QCOMPARE(d->mode1(1)->textColor(), Form2::ChosenMode);
        QCOMPARE(d->Text1(2)->text(), QStringLiteral("Player 2"));
        QVERIFY(d->Option1(1)->isChecked());
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets need.
QTEST_MAIN(SettingsFlowTest)
#include "tst_settingsflow.moc"
