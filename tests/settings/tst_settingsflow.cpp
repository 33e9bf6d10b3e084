// The settings between the main window and the dialog: the fill, the refill,
// "&Okey" through Change_setting, and Cancel.
#include "dialoghelpers.h"
#include "fakeplayer.h"
#include "fonts.h"
#include "form1probe.h"
#include "form2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

const QString Unnamed = QStringLiteral("Ravuzu Radozo");

int openDialogs()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<Form2*>(w) != nullptr;
    return count;
}

void clickOk(Form2* d)
{
    QTest::mouseClick(d->Command1(), Qt::LeftButton);
}

} // namespace

class SettingsFlowTest : public QObject {
    Q_OBJECT

    // Opens the dialog through the settings button of this main window.
    static Form2* open(Form1Probe& p)
    {
        p.tombol_Click(1);
        return p.settingsDialog();
    }

    // Types the names, picks the mode and confirms.
    static void confirm(Form1Probe& p, const QString& name1, const QString& name2, int mode)
    {
        Form2* d = open(p);
        d->Text1(1)->setText(name1);
        d->Text1(2)->setText(name2);
        QTest::mouseClick(d->mode1(mode), Qt::LeftButton);
        clickOk(d);
        flushDeletes();
    }

private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Form2*>(w))
                w->close();
        flushDeletes();
    }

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
        p.Nama()[1] = QStringLiteral("<b>Ann</b>");
        p.Nama()[2] = QStringLiteral("  ");
        Form2* d = open(p);
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), d->Command1());
        QCOMPARE(d->mode1(mode)->textColor(), Form2::ChosenMode);
        QCOMPARE(d->mode1(3 - mode)->textColor(), Form2::OtherMode);
        QCOMPARE(d->Check2()->checkState(), target == 0 ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(d->Text2()->isEnabled(), target != 0);
        QCOMPARE(d->Text2()->text(), target == 0 ? QStringLiteral("20") : QString::number(target));
        QCOMPARE(d->Check1()->checkState(), hot ? Qt::Checked : Qt::Unchecked);
        QVERIFY(!d->Check1()->isEnabled());
        QCOMPARE(d->Text1(1)->text(), QStringLiteral("<b>Ann</b>"));
        QCOMPARE(d->Text1(2)->text(), QStringLiteral("  "));
        QCOMPARE(d->Option1(1)->isChecked(), sound);
        QCOMPARE(d->Option1(2)->isChecked(), !sound);
    }

    void refillLosesUnconfirmedChangesAndOpensNoSecondDialog()
    {
        Form1 f;
        Form1Probe p{f};
        Form2* d = open(p);
        d->move(10, 20);
        QTest::mouseClick(d->mode1(2), Qt::LeftButton);
        d->Text1(1)->setText(QStringLiteral("Changed"));
        d->Check2()->setCheckState(Qt::Unchecked);
        d->Text2()->setText(QStringLiteral("9"));
        d->Option1(2)->setChecked(true);

        QCOMPARE(open(p), d);
        QCOMPARE(openDialogs(), 1);
        QCOMPARE(d->pos(), QPoint(10, 20)); // it stays where it is
        QCOMPARE(d->mode1(1)->textColor(), Form2::ChosenMode);
        QCOMPARE(d->mode1(2)->textColor(), Form2::OtherMode);
        QCOMPARE(d->Text1(1)->text(), Unnamed);
        QCOMPARE(d->Check2()->checkState(), Qt::Checked);
        QVERIFY(!d->Text2()->isEnabled());
        // With no target the box keeps whatever it holds.
        QCOMPARE(d->Text2()->text(), QStringLiteral("9"));
        QVERIFY(d->Option1(1)->isChecked());
    }

    void openingAfterACloseStartsFromTheStoredLayout()
    {
        Form1 f;
        Form1Probe p{f};
        QPointer<Form2> first = open(p);
        first->Check2()->setCheckState(Qt::Unchecked);
        first->Text2()->setText(QStringLiteral("9"));
        QTest::mouseClick(first->Command2(), Qt::LeftButton);
        flushDeletes();
        QVERIFY(!first);
        QVERIFY(!p.settingsDialog());
        Form2* second = open(p);
        QVERIFY(second);
        QCOMPARE(second->Text2()->text(), QStringLiteral("20"));
        QCOMPARE(openDialogs(), 1);
    }

    void dialogOpensCentredOnTheMainWindow()
    {
        Form1 f;
        f.move(100, 80);
        f.show();
        Form1Probe p{f};
        Form2* d = open(p);
        const QPoint offset = d->geometry().center() - f.geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
    }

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
        p.Target() = 42;
        Form2* d = open(p);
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
        Form2* d = open(p);
        QTest::mouseClick(d->Check2(), Qt::LeftButton, {}, QPoint(5, d->Check2()->height() / 2));
        QVERIFY(d->Text2()->isEnabled());
        clickOk(d);
        QCOMPARE(p.Target(), 20);
    }

    void refusedTargetHandsNothingOverAndCanBeCancelled()
    {
        Form1 f;
        Form1Probe p{f};
        Form2* d = open(p);
        d->Text1(1)->setText(QStringLiteral("Zed"));
        d->Check2()->setCheckState(Qt::Unchecked);
        d->Text2()->setText(QStringLiteral("0"));
        MessageBoxAnswer answer;
        answerNextMessageBox(answer);
        clickOk(d);
        QVERIFY(answer.shown);
        QCOMPARE(p.settingsDialog(), d);
        QCOMPARE(p.Nama()[1], Unnamed);
        QCOMPARE(p.Target(), 0);
        QTest::mouseClick(d->Command2(), Qt::LeftButton);
        flushDeletes();
        QVERIFY(!p.settingsDialog());
        QCOMPARE(p.Nama()[1], Unnamed);
        QCOMPARE(p.Target(), 0);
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
        Form2* d = open(p);
        QTest::mouseClick(d->mode1(2), Qt::LeftButton);
        d->Text1(1)->setText(QStringLiteral("A"));
        d->Text1(2)->setText(QStringLiteral("B"));
        d->Check2()->setCheckState(Qt::Unchecked);
        d->Text2()->setText(QStringLiteral("9"));
        d->Option1(2)->setChecked(true);
        if (closeBox)
            d->close();
        else
            QTest::mouseClick(d->Command2(), Qt::LeftButton);
        flushDeletes();
        QCOMPARE(p.Mode(), std::int16_t(1));
        QCOMPARE(p.Nama()[1], Unnamed);
        QCOMPARE(p.Nama()[2], QStringLiteral("Player 2"));
        QCOMPARE(p.Target(), 0);
        QVERIFY(f.Sound);
        QCOMPARE(p.namalbl(1)->text(), Unnamed + ':');
        QCOMPARE(p.namalbl(2)->text(), QStringLiteral("Player 2:"));

        d = open(p);
        QCOMPARE(d->mode1(1)->textColor(), Form2::ChosenMode);
        QCOMPARE(d->Text1(2)->text(), QStringLiteral("Player 2"));
        QVERIFY(d->Option1(1)->isChecked());
    }

    void namesAreStoredAsTypedAndEmptyBecomesRavuzuRadozo_data()
    {
        QTest::addColumn<QString>("typed1");
        QTest::addColumn<QString>("typed2");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::newRow("both empty") << ""
                                    << "" << Unnamed << Unnamed;
        QTest::newRow("blanks only") << "   "
                                     << "B"
                                     << "   "
                                     << "B";
        QTest::newRow("blanks kept around") << " Ann "
                                            << "Bob"
                                            << " Ann "
                                            << "Bob";
        QTest::newRow("markup is plain text") << "<i>Ann</i>"
                                              << "&Bob"
                                              << "<i>Ann</i>"
                                              << "&Bob";
    }

    void namesAreStoredAsTypedAndEmptyBecomesRavuzuRadozo()
    {
        QFETCH(QString, typed1);
        QFETCH(QString, typed2);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        Form1 f;
        Form1Probe p{f};
        confirm(p, typed1, typed2, 1);
        QCOMPARE(p.Nama()[1], name1);
        QCOMPARE(p.Nama()[2], name2);
        QCOMPARE(p.Nama()[3], QStringLiteral("Com"));
        // Bare names until the next new game puts the colons back.
        QCOMPARE(p.namalbl(1)->text(), name1);
        QCOMPARE(p.namalbl(2)->text(), name2);
        QCOMPARE(p.namalbl(1)->textFormat(), Qt::PlainText);
        p.New_game();
        QCOMPARE(p.namalbl(1)->text(), name1 + ':');
        QCOMPARE(p.namalbl(2)->text(), name2 + ':');
    }

    void modeTwoShowsComInTheSecondNameLabel()
    {
        Form1 f;
        Form1Probe p{f};
        confirm(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 2);
        QCOMPARE(p.Mode(), std::int16_t(2));
        QCOMPARE(p.Nama()[2], QStringLiteral("Bob"));
        QCOMPARE(p.namalbl(1)->text(), QStringLiteral("Ann"));
        QCOMPARE(p.namalbl(2)->text(), QStringLiteral("Com"));
        confirm(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 1);
        QCOMPARE(p.Mode(), std::int16_t(1));
        QCOMPARE(p.namalbl(2)->text(), QStringLiteral("Bob"));
    }

    void turnLabelShowsTheNewNameOfTheSideToMove_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("giliran");
        QTest::addColumn<QString>("label");
        QTest::newRow("no game yet") << false << 1 << "None/Tuyul";
        QTest::newRow("player 1 to move") << true << 1 << "Ann";
        QTest::newRow("player 2 to move") << true << 2 << "Bob";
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
        p.Giliran() = static_cast<std::int16_t>(giliran);
        confirm(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 2);
        QCOMPARE(p.giliranlbl()->text(), label);
        QCOMPARE(p.Giliran(), std::int16_t(giliran));
    }

    void okAfterAGameEndedKeepsTheTurnLabel()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        p.giliranlbl()->setCaption(QStringLiteral("Last mover"));
        f.Gamesselesai = -1;
        confirm(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 1);
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Last mover"));
    }

    void switchToComputerLeavesPlayerTwoTheTurn()
    {
        Form1 f;
        Form1Probe p{f};
        p.New_game();
        QTest::mouseRelease(p.box(1), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(p.Giliran(), std::int16_t(2));
        confirm(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 2);
        QCOMPARE(p.Giliran(), std::int16_t(2));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Bob"));
        QVERIFY(!p.Timer2().isActive());
        // Player 2's click is still taken; then the turn goes to player 1, not the computer.
        QTest::mouseRelease(p.box(81), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(p.Board()[81], std::int16_t(board::O));
        QCOMPARE(p.Giliran(), std::int16_t(1));
        QVERIFY(!p.Timer2().isActive());
        QTest::mouseRelease(p.box(41), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(p.Giliran(), std::int16_t(3));
        QVERIFY(p.Timer2().isActive());
    }

    void switchToPlayersKeepsThePendingComputerMove()
    {
        Form1 f;
        Form1Probe p{f};
        p.Mode() = 2;
        p.New_game();
        QTest::mouseRelease(p.box(1), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(p.Timer2().isActive());
        confirm(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 1);
        QCOMPARE(p.Mode(), std::int16_t(1));
        QVERIFY(p.Timer2().isActive());
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Com"));
        p.Timer2_Timer();
        QCOMPARE(p.Board()[2], std::int16_t(board::S)); // next to box 1, its letter
        QCOMPARE(p.Giliran(), std::int16_t(1));
        QCOMPARE(p.giliranlbl()->text(), QStringLiteral("Ann"));
        QVERIFY(!p.Timer2().isActive());
    }

    void soundOffMakesTheNextPlacementSilent()
    {
        FakePlayer player;
        Form1 f;
        Form1Probe p{f};
        p.Mode() = 2;
        p.New_game();
        Form2* d = open(p);
        QTest::mouseClick(d->Option1(2), Qt::LeftButton);
        clickOk(d);
        QVERIFY(!f.Sound);
        QTest::mouseRelease(p.box(41), Qt::LeftButton, {}, QPoint(5, 5));
        p.Timer2_Timer();
        QCOMPARE(p.Board()[31], std::int16_t(board::S)); // the computer moved, silently
        QCOMPARE(player.ids(), QList<int>());

        d = open(p);
        QVERIFY(d->Option1(2)->isChecked());
        QTest::mouseClick(d->Option1(1), Qt::LeftButton);
        clickOk(d);
        QTest::mouseRelease(p.box(61), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(player.ids(), QList<int>{2});
    }

    void adultBoxStateGoesToHotAndBack()
    {
        Form1 f;
        Form1Probe p{f};
        confirm(p, QStringLiteral("Ann"), QStringLiteral("Bob"), 1);
        QVERIFY(!f.Hot);
        f.Hot = true;
        Form2* d = open(p);
        QCOMPARE(d->Check1()->checkState(), Qt::Checked);
        clickOk(d);
        QVERIFY(f.Hot);
    }
};

QTEST_MAIN(SettingsFlowTest)
#include "tst_settingsflow.moc"
