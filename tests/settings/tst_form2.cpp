// The "Options" dialog on its own: its stored layout, the keyboard, its
// handlers and the target check of "&Okey".
#include "dialoghelpers.h"
#include "fonts.h"
#include "form2.h"
#include "labelcontrol.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The widgets that take the focus with Tab, from the one focused now, once around.
QList<QWidget*> tabCycle(QWidget& window)
{
    // The list starts with the focused widget; each Tab then adds the widget that gets the focus.
    QList<QWidget*> seen;
    QWidget* start = window.focusWidget();
    QWidget* w = start;
    // The start is recorded before the first Tab; the loop ends when the focus comes back to it,
    // is lost, or after 20 stops, so a cycle that never returns cannot hang the test.
    do {
        seen.append(w);
        QTest::keyClick(w, Qt::Key_Tab);
        w = window.focusWidget();
    } while (w && w != start && seen.size() < 20);
    // Each widget appears once, in Tab order, without the start repeated at the end.
    return seen;
}

} // namespace

class Form2Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    // The window has a fixed size, only a close button in its title bar, a white background, and
    // deletes itself on close.
    void windowIsFixedOptionsWithCloseBoxOnly()
    {
        Form2 d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(d.size(), QSize(343, 229));
        // Equal minimum and maximum sizes keep the dialog from being resized.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        const Qt::WindowFlags flags = d.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Closing deletes the dialog, which is why later tests keep it in a QPointer and flush
        // deletes.
        QVERIFY(d.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::white));
    }

    void controlsSitAtTheirStoredPlaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("pixels");
        // Each rectangle is the control's geometry in pixels within the dialog.
        QTest::newRow("Text2") << "Text2" << QRect(216, 93, 25, 19);
        QTest::newRow("Check2") << "Check2" << QRect(248, 88, 81, 33);
        QTest::newRow("Text1(1)") << "Text1(1)" << QRect(120, 112, 89, 19);
        QTest::newRow("Text1(2)") << "Text1(2)" << QRect(120, 136, 89, 19);
        QTest::newRow("Option1(1)") << "Option1(1)" << QRect(144, 160, 25, 17);
        QTest::newRow("Option1(2)") << "Option1(2)" << QRect(176, 160, 33, 17);
        QTest::newRow("Check1") << "Check1" << QRect(144, 184, 65, 17);
        QTest::newRow("Command2") << "Command2" << QRect(216, 200, 57, 25);
        QTest::newRow("Command1") << "Command1" << QRect(280, 200, 57, 25);
    }

    void controlsSitAtTheirStoredPlaces()
    {
        QFETCH(QString, control);
        QFETCH(QRect, pixels);
        Form2 d;
        // The row's name picks its control from this map.
        const QMap<QString, QWidget*> controls = {
            {"Text2", d.Text2()},     {"Check2", d.Check2()},       {"Text1(1)", d.Text1(1)},
            {"Text1(2)", d.Text1(2)}, {"Option1(1)", d.Option1(1)}, {"Option1(2)", d.Option1(2)},
            {"Check1", d.Check1()},   {"Command2", d.Command2()},   {"Command1", d.Command1()},
        };
        QCOMPARE(controls.value(control)->geometry(), pixels);
    }

    void controlsShowTheirStoredContents()
    {
        Form2 d;
        QCOMPARE(d.mode1(1)->text(), QStringLiteral("Vs Player"));
        QCOMPARE(d.mode1(2)->text(), QStringLiteral("Vs Computer"));
        QCOMPARE(d.mode1(1)->pos(), QPoint(144, 72));
        QCOMPARE(d.mode1(2)->pos(), QPoint(208, 72));
        // Mode 1 starts as the chosen mode, mode 2 in the other color.
        QCOMPARE(d.mode1(1)->textColor(), Form2::ChosenMode);
        QCOMPARE(d.mode1(2)->textColor(), Form2::OtherMode);
        QCOMPARE(d.mode1(2)->toolTip(), QStringLiteral("Play with machine"));
        QVERIFY(d.mode1(1)->font().bold());

        // Text2 starts at 20 and stays disabled while Check2 is ticked.
        QCOMPARE(d.Text2()->text(), QStringLiteral("20"));
        QVERIFY(!d.Text2()->isEnabled());
        QCOMPARE(d.Check2()->checkState(), Qt::Checked);
        QCOMPARE(d.Check2()->text(), QStringLiteral("Until All box filled"));
        QCOMPARE(d.Text1(1)->text(), QStringLiteral("Ravuzu Radozo"));
        QCOMPARE(d.Text1(2)->text(), QStringLiteral("Marcie Tollan"));
        QVERIFY(d.Text1(1)->font().bold());
        // The first name box writes in blue, the second in red.
        QCOMPARE(d.Text1(1)->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(d.Text1(2)->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(d.Text1(2)->toolTip(), QStringLiteral("Stupid people 2"));
        // Sound starts on, with the first option selected.
        QVERIFY(d.Option1(1)->isChecked());
        QVERIFY(!d.Option1(2)->isChecked());
        QCOMPARE(d.Option1(2)->toolTip(), QStringLiteral("Fuck the sound !!"));
        // Check1 starts partially checked and cannot be changed by the player.
        QCOMPARE(d.Check1()->checkState(), Qt::PartiallyChecked);
        QVERIFY(!d.Check1()->isEnabled());
        // The ampersands give both buttons an Alt mnemonic.
        QCOMPARE(d.Command1()->text(), QStringLiteral("&Okey"));
        QCOMPARE(d.Command2()->text(), QStringLiteral("&Cancel"));
        QVERIFY(!d.Command1()->font().bold());
        QCOMPARE(d.Command1()->font().pixelSize(), 11);
        // Neither button is default, so Return presses only the button that has the focus.
        QVERIFY(!d.Command1()->isDefault());
        QVERIFY(!d.Command2()->isDefault());
    }

    void okHasTheFocusAndTabFollowsTheStoredOrder()
    {
        Form2 d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // Command1 has the focus as soon as the dialog is active.
        QCOMPARE(QApplication::focusWidget(), d.Command1());
        // The disabled adult and target boxes are skipped; both sound
        // buttons are stops, whichever is selected.
        QCOMPARE(tabCycle(d), (QList<QWidget*>{d.Command1(), d.Command2(), d.Text1(2), d.Text1(1),
                                               d.Option1(1), d.Option1(2), d.Check2()}));
        // Selecting the second sound option and unticking Check2 enables Text2, which then joins
        // the cycle before Check2.
        d.Option1(2)->setChecked(true);
        d.Check2()->setCheckState(Qt::Unchecked);
        d.Command1()->setFocus();
        QCOMPARE(tabCycle(d), (QList<QWidget*>{d.Command1(), d.Command2(), d.Text1(2), d.Text1(1),
                                               d.Option1(1), d.Option1(2), d.Text2(), d.Check2()}));
    }

    void arrowKeysMoveTheSoundChoice()
    {
        Form2 d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.Option1(1)->setFocus();
        // The right arrow moves the focus and the selection together.
        QTest::keyClick(d.Option1(1), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), d.Option1(2));
        QVERIFY(d.Option1(2)->isChecked());
        QTest::keyClick(d.Option1(2), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), d.Option1(1));
        QVERIFY(d.Option1(1)->isChecked());
    }

    // The name boxes take 13 characters, the target 2.
    void namesAndTargetTakeAtMostTheirLengthTypedOrPasted_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("limit");
        QTest::newRow("first name") << "Text1(1)" << 13;
        QTest::newRow("second name") << "Text1(2)" << 13;
        QTest::newRow("target") << "Text2" << 2;
    }

    void namesAndTargetTakeAtMostTheirLengthTypedOrPasted()
    {
        QFETCH(QString, box);
        QFETCH(int, limit);
        Form2 d;
        // Check2 is unticked so Text2 accepts input.
        d.Check2()->setCheckState(Qt::Unchecked);
        QLineEdit* edit = box == "Text2" ? d.Text2() : box == "Text1(1)" ? d.Text1(1) : d.Text1(2);
        edit->clear();
        // Twenty single-unit digits, so left(limit) is exactly what should remain.
        QTest::keyClicks(edit, QStringLiteral("12345678901234567890"));
        QCOMPARE(edit->text(), QStringLiteral("12345678901234567890").left(limit));

        edit->clear();
        pasteText(edit, QStringLiteral("abcdefghijklmnopqrst"));
        QCOMPARE(edit->text(), QStringLiteral("abcdefghijklmnopqrst").left(limit));
    }

    void enterPressesOnlyTheFocusedButtonAndEscapeNothing()
    {
        // The dialog is created on the heap and watched by a QPointer, which becomes null once it
        // deletes itself.
        QPointer<Form2> d = new Form2();
        QSignalSpy accepted(d.data(), &Form2::okeyAccepted);
        d->show();
        // The window must be active for the key clicks to reach the focused widgets.
        QVERIFY(QTest::qWaitForWindowActive(d));

        // Return, Enter and Escape in a name box, a check box and an option button neither accept
        // nor close.
        for (QWidget* w : {static_cast<QWidget*>(d->Text1(1)), static_cast<QWidget*>(d->Check2()),
                           static_cast<QWidget*>(d->Option1(2))}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter);
            QTest::keyClick(w, Qt::Key_Escape);
        }
        // Escape does nothing even on the Okey button.
        QTest::keyClick(d->Command1(), Qt::Key_Escape);
        // Deferred deletes are processed, so a close would already have destroyed the dialog.
        flushDeletes();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(accepted.count(), 0);
        QVERIFY(d->Option1(1)->isChecked()); // Enter does not select an option button

        d->Command1()->setFocus();
        // Return on the focused Okey emits okeyAccepted once and closes the dialog.
        QTest::keyClick(d->Command1(), Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
        flushDeletes();
        QVERIFY(!d);
    }

    void enterOnCancelClosesWithoutHandingOver()
    {
        QPointer<Form2> d = new Form2();
        QSignalSpy accepted(d.data(), &Form2::okeyAccepted);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        d->Command2()->setFocus();
        // Return on the focused Cancel closes the dialog without emitting okeyAccepted.
        QTest::keyClick(d->Command2(), Qt::Key_Return);
        flushDeletes();
        QVERIFY(!d);
        QCOMPARE(accepted.count(), 0);
    }

    void clickingAModeLabelMakesItTheBlueOne()
    {
        Form2 d;
        QTest::mouseClick(d.mode1(2), Qt::LeftButton);
        QCOMPARE(d.mode1(2)->textColor(), Form2::ChosenMode);
        QCOMPARE(d.mode1(1)->textColor(), Form2::OtherMode);
        // Clicking the chosen label again keeps it chosen.
        QTest::mouseClick(d.mode1(2), Qt::LeftButton);
        QCOMPARE(d.mode1(2)->textColor(), Form2::ChosenMode);
        QCOMPARE(d.mode1(1)->textColor(), Form2::OtherMode);
        QTest::mouseClick(d.mode1(1), Qt::LeftButton);
        QCOMPARE(d.mode1(1)->textColor(), Form2::ChosenMode);
        QCOMPARE(d.mode1(2)->textColor(), Form2::OtherMode);
    }

    void untilAllBoxFilledEnablesTheTargetWhileUnticked()
    {
        Form2 d;
        d.show();
        // Clicks near the left edge at half the height, inside the check box.
        QTest::mouseClick(d.Check2(), Qt::LeftButton, {}, QPoint(5, d.Check2()->height() / 2));
        QCOMPARE(d.Check2()->checkState(), Qt::Unchecked);
        QVERIFY(d.Text2()->isEnabled());
        // The target keeps its 20 when enabled.
        QCOMPARE(d.Text2()->text(), QStringLiteral("20"));
        QTest::mouseClick(d.Check2(), Qt::LeftButton, {}, QPoint(5, d.Check2()->height() / 2));
        QCOMPARE(d.Check2()->checkState(), Qt::Checked);
        QVERIFY(!d.Text2()->isEnabled());
    }

    void optionButtonsFormOneGroup()
    {
        Form2 d;
        d.show();
        QTest::mouseClick(d.Option1(2), Qt::LeftButton);
        QVERIFY(d.Option1(2)->isChecked());
        QVERIFY(!d.Option1(1)->isChecked());
        // Clicking the selected option again leaves it selected: the two buttons act as one
        // exclusive group.
        QTest::mouseClick(d.Option1(2), Qt::LeftButton);
        QVERIFY(d.Option1(2)->isChecked());
        QTest::mouseClick(d.Option1(1), Qt::LeftButton);
        QVERIFY(d.Option1(1)->isChecked());
        QVERIFY(!d.Option1(2)->isChecked());
    }

    // Together with the accepted rows, these show the target read from its start: blanks first are
    // skipped, a number ends at its first non-digit, and text with no leading number of at least
    // one is refused.
    void okRefusesATargetBelowOne_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-3";
        QTest::newRow("a half") << ".5";
        QTest::newRow("letter first") << "a5";
        QTest::newRow("blank only") << " ";
        QTest::newRow("sign only") << "+";
    }

    void okRefusesATargetBelowOne()
    {
        QFETCH(QString, target);
        QPointer<Form2> d = new Form2();
        QSignalSpy accepted(d.data(), &Form2::okeyAccepted);
        d->show();
        // Check2 is unticked, since the target is checked only then.
        d->Check2()->setCheckState(Qt::Unchecked);
        d->Text2()->setText(target);
        QTest::mouseClick(d->Command1(), Qt::LeftButton);
        // Reports the message box the click opened and answers it.
        const MessageBoxAnswer answer = answerOpenMessageBox();
        QVERIFY(answer.shown);
        QCOMPARE(answer.title, QStringLiteral("Where's your brain ??"));
        QCOMPARE(answer.text,
                 QStringLiteral("The range is 1 to >1, stupid people can't play this game !!"));
        QCOMPARE(answer.icon, QMessageBox::Critical);
        QCOMPARE(answer.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        flushDeletes();
        // The refused dialog stays alive and visible with its entries untouched.
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(d->Text2()->text(), target);
        QCOMPARE(d->Check2()->checkState(), Qt::Unchecked);

        // Corrected, it goes through.
        d->Text2()->setText(QStringLiteral("5"));
        // The same dialog now accepts and deletes itself.
        QTest::mouseClick(d->Command1(), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        flushDeletes();
        QVERIFY(!d);
    }

    void okAcceptsATargetOfOneOrMore_data()
    {
        QTest::addColumn<bool>("untilAllFilled");
        QTest::addColumn<QString>("target");
        QTest::newRow("1") << false << "1";
        // Digits followed by a letter count as the number they start with.
        QTest::newRow("5a") << false << "5a";
        QTest::newRow("blank 7") << false << " 7";
        QTest::newRow("7 point") << false << "7.";
        QTest::newRow("99") << false << "99";
        // With Check2 ticked, the target's text is not checked at all.
        QTest::newRow("ticked, empty") << true << "";
        QTest::newRow("ticked, 0") << true << "0";
        QTest::newRow("ticked, a5") << true << "a5";
    }

    void okAcceptsATargetOfOneOrMore()
    {
        QFETCH(bool, untilAllFilled);
        QFETCH(QString, target);
        QPointer<Form2> d = new Form2();
        QSignalSpy accepted(d.data(), &Form2::okeyAccepted);
        // Still alive while the receivers read it.
        bool aliveWhenAccepted = false;
        // Records during the emission whether the dialog still exists and is visible.
        connect(d.data(), &Form2::okeyAccepted, this,
                [&] { aliveWhenAccepted = d && d->isVisible(); });
        d->show();
        d->Check2()->setCheckState(untilAllFilled ? Qt::Checked : Qt::Unchecked);
        d->Text2()->setText(target);
        QTest::mouseClick(d->Command1(), Qt::LeftButton);
        // A valid target opens no message box.
        QVERIFY(!answerOpenMessageBox().shown);
        QCOMPARE(accepted.count(), 1);
        // okeyAccepted is emitted before the dialog closes and deletes itself.
        QVERIFY(aliveWhenAccepted);
        flushDeletes();
        QVERIFY(!d);
    }

    void cancelAndTheCloseBoxCloseWithoutHandingOver_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("cancel") << false;
        QTest::newRow("close box") << true;
    }

    void cancelAndTheCloseBoxCloseWithoutHandingOver()
    {
        QFETCH(bool, closeBox);
        QPointer<Form2> d = new Form2();
        QSignalSpy accepted(d.data(), &Form2::okeyAccepted);
        d->show();
        // close() takes the same path as the title bar's close box.
        if (closeBox)
            d->close();
        else
            QTest::mouseClick(d->Command2(), Qt::LeftButton);
        // Flushing the deletes shows that both ways destroy the dialog.
        flushDeletes();
        QVERIFY(!d);
        QCOMPARE(accepted.count(), 0);
    }
};

// Creates the application object and runs the private slots in declaration order.
QTEST_MAIN(Form2Test)
#include "tst_form2.moc"
