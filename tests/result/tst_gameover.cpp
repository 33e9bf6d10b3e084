// The end of a game: Game_over's result table, the clock and state it stops
// or keeps, and the one result window it fills, places and reuses.
#include "fakeplayer.h"
#include "fonts.h"
#include "form1probe.h"
#include "form3.h"
#include "module1.h"
#include "settingshelpers.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <functional>

namespace {

// The stand-in sound player, able to act while a sound starts.
class HookedPlayer final : public FakePlayer {
public:
    void play(const QByteArray& waveImage) override
    {
        FakePlayer::play(waveImage);
        if (onPlay)
            onPlay();
    }
    std::function<void()> onPlay;
};

constexpr int Win = 1; // Picture1 elements
constexpr int Loss = 2;
constexpr int Draw = 3;

// A main window with a game running, whose two names tell the rows apart.
void startGame(Form1Probe& p, int mode)
{
    p.Nama()[1] = QStringLiteral("Ann");
    p.Nama()[2] = QStringLiteral("Bob");
    p.Mode() = static_cast<std::int16_t>(mode);
    p.New_game();
}

QList<Form3*> resultWindows()
{
    QList<Form3*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form3 = qobject_cast<Form3*>(w))
            found.append(form3);
    return found;
}

void click(Form3* w, QPoint at)
{
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the player found while a message box was open and the game ended.
struct SeenDuringTheBox {
    bool boxOpen = false;
    bool resultShown = false;
    bool resultActive = false;
    bool closedByAClick = false;
    bool boxStillOpen = false;
};

// While a message box is open: the computer makes its winning move, the
// player clicks the result away, then answers the box with `answer`.
SeenDuringTheBox endTheGameWhileABoxIsOpen(Form1Probe& p, QMessageBox::StandardButton answer)
{
    SeenDuringTheBox seen;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    seen.boxOpen = box != nullptr;
    p.Timer2_Timer();
    QPointer<Form3> result = p.resultWindow();
    seen.resultShown = result && result->isVisible();
    if (result) {
        seen.resultActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == result; });
        click(result, QPoint(100, 300));
    }
    seen.closedByAClick = !result;
    seen.boxStillOpen = box && QApplication::activeModalWidget() == box;
    if (box)
        box->button(answer)->click();
    return seen;
}

} // namespace

class GameOverTest : public QObject {
    Q_OBJECT

    HookedPlayer sounds;

private slots:
    void initTestCase() { fonts::installSubstitutes(); }
    void init()
    {
        sounds.images.clear();
        sounds.onPlay = nullptr;
    }
    void cleanup() { qDeleteAll(resultWindows()); }

    void resultTable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("sound");
        QTest::newRow("two players, draw: no name, the end sound") << 1 << 0 << "" << Draw << 3;
        QTest::newRow("two players, player 1 wins") << 1 << 1 << "Ann" << Win << 3;
        QTest::newRow("two players, player 2 wins") << 1 << 2 << "Bob" << Win << 3;
        QTest::newRow("two players, the computer after a mode change")
            << 1 << 3 << "Com" << Win << 3;
        QTest::newRow("computer, draw: the defeat sound") << 2 << 0 << "" << Draw << 1;
        QTest::newRow("computer, player 1 wins") << 2 << 1 << "Ann" << Win << 3;
        QTest::newRow("computer wins: player 1's name") << 2 << 3 << "Ann" << Loss << 1;
        QTest::newRow("computer, player 2 after a mode change: a loss")
            << 2 << 2 << "Ann" << Loss << 1;
    }

    void resultTable()
    {
        QFETCH(int, mode);
        QFETCH(int, result);
        QFETCH(QString, name);
        QFETCH(int, picture);
        QFETCH(int, sound);
        Form1 f;
        Form1Probe p{f};
        startGame(p, mode);
        p.Game_over(result);
        Form3* w = p.resultWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Label1()->caption(), name);
        QVERIFY(!w->picture().isNull());
        QCOMPARE(w->picture().cacheKey(), w->Picture1(picture).cacheKey());
        QCOMPARE(sounds.ids(), QList<int>{sound});
    }

    void soundOffShowsTheSameWindowSilently_data() { resultTable_data(); }

    void soundOffShowsTheSameWindowSilently()
    {
        QFETCH(int, mode);
        QFETCH(int, result);
        QFETCH(QString, name);
        QFETCH(int, picture);
        Form1 f;
        Form1Probe p{f};
        startGame(p, mode);
        f.Sound = false;
        p.Game_over(result);
        Form3* w = p.resultWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Label1()->caption(), name);
        QCOMPARE(w->picture().cacheKey(), w->Picture1(picture).cacheKey());
        QVERIFY(sounds.images.isEmpty());
    }

    void theWinningMoveEndsTheGameAndKeepsThePosition()
    {
        Form1 f;
        Form1Probe p{f};
        startGame(p, 1);
        p.Target() = 1;
        p.box_MouseUp(1, 1);
        p.box_MouseUp(2, 2);
        p.timelbl()->setCaption(QStringLiteral("00:01:07"));
        p.box_MouseUp(3, 1);

        QCOMPARE(f.Gamesselesai, std::int16_t(-1));
        QVERIFY(!p.Timer1().isActive());
        QCOMPARE(p.timelbl()->caption(), QStringLiteral("00:01:07"));
        QCOMPARE(p.giliranlbl()->caption(), QStringLiteral("Ann"));
        QCOMPARE(p.Scorelbl(1)->caption(), QStringLiteral("1"));
        QCOMPARE(p.surface()->lines().size(), 1);
        QCOMPARE(p.box(3)->picture().cacheKey(), p.PIC(1).cacheKey());
        QCOMPARE(p.resultWindow()->Label1()->caption(), QStringLiteral("Ann"));
        // The click of the last letter, then the end sound.
        QCOMPARE(sounds.ids(), (QList<int>{2, 2, 2, 3}));
        // The board refuses further letters.
        p.box_MouseUp(40, 1);
        QCOMPARE(p.Board()[40], board::Empty);
    }

    void gameOverLeavesTheComputerTimerAlone()
    {
        Form1 f;
        Form1Probe p{f};
        startGame(p, 2);
        p.Timer2().start();
        p.Game_over(3);
        QVERIFY(!p.Timer1().isActive());
        QVERIFY(p.Timer2().isActive());
        p.Timer2().stop();
    }

    void theWindowIsCentredOnTheMainWindow()
    {
        Form1 f;
        Form1Probe p{f};
        f.move(100, 80);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        startGame(p, 1);
        p.Game_over(1);
        Form3* w = p.resultWindow();
        QVERIFY(!w->parentWidget()); // no owner: the main window can come in front of it
        const QPoint offset = w->frameGeometry().center() - f.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 1,
                 qPrintable(QString("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void anOpenWindowIsReusedInPlace()
    {
        Form1 f;
        Form1Probe p{f};
        startGame(p, 1);
        p.Game_over(2);
        Form3* first = p.resultWindow();
        const QPoint place = first->pos();

        // A new game leaves the window open; the main window moves meanwhile.
        p.New_game();
        QVERIFY(first->isVisible());
        f.move(f.pos() + QPoint(60, 40));
        p.Game_over(0);

        QCOMPARE(p.resultWindow(), first);
        QCOMPARE(resultWindows().size(), 1);
        QCOMPARE(first->pos(), place);
        QVERIFY(first->isVisible());
        QCOMPARE(first->Label1()->caption(), QString());
        QCOMPARE(first->picture().cacheKey(), first->Picture1(Draw).cacheKey());
        QCOMPARE(sounds.ids(), (QList<int>{3, 3}));
    }

    void aResultDuringAMessageBoxShowsAndClosesOnAClick_data()
    {
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("the new-game question, answered No") << false;
        QTest::newRow("the Options dialog's refusal") << true;
    }

    // Each box holds up its own window only: the result shows active, and a
    // click closes it; the box is answered afterwards as usual.
    void aResultDuringAMessageBoxShowsAndClosesOnAClick()
    {
        QFETCH(bool, fromSettings);
        Form1 f;
        Form1Probe p{f};
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        startGame(p, 2);
        // The computer to move, with 1-10-19 open to it, and one point to win.
        p.Target() = 1;
        p.Board()[1] = board::S;
        p.Board()[10] = board::O;
        p.Lastcell() = 10;
        p.Giliran() = 3;

        SeenDuringTheBox seen;
        Form2* dialog = nullptr;
        if (fromSettings) {
            dialog = openSettings(p);
            refuseATarget(dialog);
            seen = endTheGameWhileABoxIsOpen(p, QMessageBox::Ok);
        } else {
            p.tombol_Click(0);
            seen = endTheGameWhileABoxIsOpen(p, QMessageBox::No);
        }

        QVERIFY(seen.boxOpen);
        QVERIFY(seen.resultShown);
        QVERIFY(seen.resultActive);
        QVERIFY(seen.closedByAClick);
        QVERIFY(seen.boxStillOpen);
        QCOMPARE(f.Gamesselesai, std::int16_t(-1));
        QCOMPARE(p.Board()[19], board::S);
        if (fromSettings) {
            // The refusal keeps the dialog open, as it always does.
            QVERIFY(dialog->isVisible());
            closeSettingsDialogs();
        }
        // The game has ended, so the start-game button asks nothing.
        p.tombol_Click(0);
        QCOMPARE(f.Gamesselesai, std::int16_t(0));
        QCOMPARE(p.Board()[19], board::Empty);
    }

    // Pending events run while the end sound starts; should one of them close
    // the window, the result still shows, in a fresh window.
    void aWindowClosedWhileTheSoundStartsIsShownAfresh()
    {
        Form1 f;
        Form1Probe p{f};
        startGame(p, 2);
        f.Sound = false;
        p.Game_over(1);
        QPointer<Form3> old = p.resultWindow();
        QVERIFY(QTest::qWaitForWindowExposed(old));
        f.Sound = true;
        sounds.onPlay = [&] { click(old, QPoint(10, 10)); };
        p.Game_over(3);

        QVERIFY(!old);
        Form3* shown = p.resultWindow();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->Label1()->caption(), QStringLiteral("Ann"));
        QCOMPARE(shown->picture().cacheKey(), shown->Picture1(Loss).cacheKey());
        QCOMPARE(resultWindows().size(), 1);
    }
};

QTEST_MAIN(GameOverTest)
#include "tst_gameover.moc"
