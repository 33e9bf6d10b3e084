// The picture buttons' faces under real mouse input: events go through the
// window system path, so the toolkit decides which control gets each move,
// press and release (the control under the pointer, or the one a press
// began on until every button is up).
#include "form1probe.h"

#include <QtTest>

namespace {

// Plain, hover and pressed ("down") faces, one letter per button; "?" for
// any other picture.
constexpr char FaceLetters[] = {'P', 'H', 'D'};

Qt::MouseButton mouseButton(const QString& name)
{
    if (name == QLatin1String("right"))
        return Qt::RightButton;
    if (name == QLatin1String("middle"))
        return Qt::MiddleButton;
    return Qt::LeftButton;
}

// Counts paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    using QObject::QObject;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class TestFaces : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void plainFacesAtStartUp();
    void pointerScripts_data();
    void pointerScripts();
    void hoverFaceIsSetBeforeTheClickRuns();
    void movesReportTheHeldButtons();
    void streamsOfMovesRepaintNothing();

private:
    QPoint at(const QString& target);
    bool distinctFaces();
    QString faces();
    void run(const QString& script);
    void step(const QStringList& words);

    std::unique_ptr<Form1> form;
    std::unique_ptr<Form1Probe> probe;
    int clicks = 0;
};

void TestFaces::init()
{
    form = std::make_unique<Form1>();
    probe = std::make_unique<Form1Probe>(Form1Probe{*form});
    clicks = 0;
    QVERIFY2(distinctFaces(), "the nine button faces must be distinct pictures");
    for (int i = 0; i <= 2; ++i) {
        // Only the faces are under test: clicks are counted, not acted on.
        QObject::disconnect(probe->tombol(i), &ImageControl::clicked, form.get(), nullptr);
        connect(probe->tombol(i), &ImageControl::clicked, this, [this] { ++clicks; });
    }
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestFaces::cleanup()
{
    probe.reset();
    form.reset();
}

// A point in the window's client area, named by what lies under it.
QPoint TestFaces::at(const QString& target)
{
    const auto inside = [this](QWidget* w, QPoint offset) {
        return w->mapTo(form.get(), w->rect().center() + offset);
    };
    if (target.startsWith(QLatin1Char('t'))) { // t0, t1, t2; t0' another point on t0
        const int i = target.at(1).digitValue();
        return inside(probe->tombol(i),
                      target.endsWith(QLatin1Char('\'')) ? QPoint(40, 5) : QPoint());
    }
    if (target == QLatin1String("box"))
        return inside(probe->box(41), {});
    if (target == QLatin1String("label"))
        return inside(probe->timelbl(), {});
    if (target == QLatin1String("gap01")) // the 3 pixels between buttons 0 and 1
        return probe->tombol(0)->geometry().bottomLeft() + QPoint(30, 2);
    if (target == QLatin1String("bare'"))
        return {500, 300};
    return {450, 60}; // bare window above the buttons
}

bool TestFaces::distinctFaces()
{
    QSet<qint64> keys;
    for (int i = 0; i <= 2; ++i) {
        for (const QPixmap* face : {&probe->Image1(i), &probe->Image2(i), &probe->Image3(i)}) {
            if (face->isNull())
                return false;
            keys.insert(face->cacheKey());
        }
    }
    return keys.size() == 9;
}

QString TestFaces::faces()
{
    QString letters;
    for (int i = 0; i <= 2; ++i) {
        const qint64 key = probe->tombol(i)->picture().cacheKey();
        const qint64 known[] = {probe->Image1(i).cacheKey(), probe->Image2(i).cacheKey(),
                                probe->Image3(i).cacheKey()};
        const auto found = std::find(std::begin(known), std::end(known), key);
        letters += found == std::end(known) ? '?' : FaceLetters[found - std::begin(known)];
    }
    return letters;
}

// Steps separated by blanks, each "action:argument[:argument]":
// move:T, press:T:B, release:T:B, faces:XYZ:hover, clicks:N. A move to where
// the pointer already is reports nothing, so scripts move to another point.
void TestFaces::run(const QString& script)
{
    for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        step(word.split(QLatin1Char(':')));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestFaces::step(const QStringList& words)
{
    const QString& action = words.at(0);
    QWindow* window = form->windowHandle();
    if (action == QLatin1String("move")) {
        QTest::mouseMove(window, at(words.at(1)));
    } else if (action == QLatin1String("press")) {
        QTest::mousePress(window, mouseButton(words.at(2)), {}, at(words.at(1)));
    } else if (action == QLatin1String("release")) {
        QTest::mouseRelease(window, mouseButton(words.at(2)), {}, at(words.at(1)));
    } else if (action == QLatin1String("dclick")) {
        QTest::mouseDClick(window, mouseButton(words.at(2)), {}, at(words.at(1)));
    } else if (action == QLatin1String("faces")) {
        QCOMPARE(faces(), words.at(1));
        QCOMPARE(int(probe->Hover()), words.at(2).toInt());
    } else if (action == QLatin1String("clicks")) {
        QCOMPARE(clicks, words.at(1).toInt());
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + action));
    }
}

void TestFaces::plainFacesAtStartUp()
{
    run(QStringLiteral("faces:PPP:3"));
}

void TestFaces::pointerScripts_data()
{
    QTest::addColumn<QString>("script");

    QTest::newRow("a move over a button shows its hover face")
        << "move:t0 faces:HPP:0 move:t0' faces:HPP:0";
    QTest::newRow("a move over bare window turns it plain")
        << "move:t0 move:bare faces:PPP:3 move:bare' faces:PPP:3";
    QTest::newRow("straight from button 0 to button 1") << "move:t0 move:t1 faces:PHP:1";
    QTest::newRow("the gap between buttons is bare window")
        << "move:t0 move:gap01 faces:PPP:3 move:t1 faces:PHP:1";
    QTest::newRow("boxes and labels keep the hover face")
        << "move:t2 move:box faces:PPH:2 move:label faces:PPH:2 move:bare faces:PPP:3";
    QTest::newRow("a click: pressed, then hover at the release")
        << "move:t1 press:t1:left faces:PDP:1 release:t1:left faces:PHP:1 clicks:1";
    QTest::newRow("press, drag off, release elsewhere")
        << "move:t0 press:t0:left faces:DPP:0 move:bare faces:DPP:0 move:box faces:DPP:0 "
           "release:bare:left faces:HPP:0 clicks:0 move:bare' faces:PPP:3";
    QTest::newRow("press on 0, drag onto 1, release there")
        << "move:t0 press:t0:left move:t1 faces:DPP:0 release:t1:left faces:HPP:0 clicks:0 "
           "move:t1' faces:PHP:1";
    QTest::newRow("the right button presses like the left")
        << "move:t0 press:t0:right faces:DPP:0 move:bare faces:DPP:0 "
           "release:bare:right faces:HPP:0";
    QTest::newRow("a right click clicks too") << "move:t1 press:t1:right release:t1:right clicks:1";
    QTest::newRow("a middle click does not click")
        << "move:t1 press:t1:middle release:t1:middle clicks:0";
    QTest::newRow("a double click is one click") << "move:t0 dclick:t0:left faces:HPP:0 clicks:1";
    QTest::newRow("the middle button presses like the left")
        << "move:t2 press:t2:middle faces:PPD:2 release:t2:middle faces:PPH:2";
    // Pressing on bare window and releasing over button 0 puts the pointer
    // there without a move ever reported to the button.
    QTest::newRow("press on a button that is not Hover")
        << "move:bare press:bare:left move:t0 faces:PPP:3 release:t0:left faces:PPP:3 "
           "press:t0:left faces:DPP:3 move:t0' faces:HPP:0 release:t0':left faces:HPP:0 "
           "clicks:1";
    // The release shows the hover face but leaves Hover alone, so a move over
    // bare window has no button to turn plain.
    QTest::newRow("a click on a button that is not Hover")
        << "move:bare press:bare:left move:t0 release:t0:left press:t0:left release:t0:left "
           "faces:HPP:3 move:bare' faces:HPP:3 clicks:1";
    QTest::newRow("a press on a box does not reach the buttons")
        << "move:t0 move:box press:box:left move:t1 faces:HPP:0 release:t1:left faces:HPP:0 "
           "clicks:0";
    QTest::newRow("a second button held keeps the capture")
        << "move:t0 press:t0:left press:t0:right release:t0:left faces:HPP:0 "
           "move:t1 faces:HPP:0 release:t1:right faces:HPP:0 move:t1' faces:PHP:1";
}

void TestFaces::pointerScripts()
{
    QFETCH(QString, script);
    run(script);
}

// The click's action (a question, a dialog) may hold the event loop; the
// button must already show its hover face by then.
void TestFaces::hoverFaceIsSetBeforeTheClickRuns()
{
    qint64 faceAtClick = 0;
    connect(probe->tombol(2), &ImageControl::clicked, this,
            [&] { faceAtClick = probe->tombol(2)->picture().cacheKey(); });
    run(QStringLiteral("move:t2 press:t2:left release:t2:left"));
    QCOMPARE(faceAtClick, probe->Image2(2).cacheKey());
}

void TestFaces::movesReportTheHeldButtons()
{
    QSignalSpy moves(probe->tombol(0), &ImageControl::mouseMove);
    run(QStringLiteral("move:t0 press:t0:left move:t0' press:t0':right move:bare "
                       "release:bare:left move:box press:box:middle move:t0 "
                       "release:t0:right release:t0:middle"));
    QList<int> held;
    for (const QList<QVariant>& args : moves)
        held << args.at(1).toInt();
    QCOMPARE(held, (QList<int>{0, 1, 3, 2, 6}));
}

void TestFaces::streamsOfMovesRepaintNothing()
{
    PaintCounter paints;
    for (int i = 0; i <= 2; ++i)
        probe->tombol(i)->installEventFilter(&paints);
    const auto stream = [this](const QPoint& from) {
        for (int dx = 1; dx <= 20; ++dx)
            QTest::mouseMove(form->windowHandle(), from + QPoint(dx, dx % 3));
    };

    run(QStringLiteral("move:t1"));
    QCOMPARE(paints.count, 1); // the one face change is painted
    paints.count = 0;
    stream(at(QStringLiteral("t1")) - QPoint(40, 0));
    QCOMPARE(paints.count, 0);
    QCOMPARE(faces(), QStringLiteral("PHP"));

    run(QStringLiteral("move:bare"));
    QCOMPARE(paints.count, 1);
    paints.count = 0;
    stream(at(QStringLiteral("bare")));
    QCOMPARE(paints.count, 0);
    QCOMPARE(faces(), QStringLiteral("PPP"));
}

QTEST_MAIN(TestFaces)
#include "tst_faces.moc"
