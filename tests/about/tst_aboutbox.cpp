// The about box's window, and the main window's third picture button that opens it.
#include "form1probe.h"
#include "frmabout.h"
#include "frmaboutprobe.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

// The box deletes itself once closed; that happens when events run.
bool destroyedLater(const QPointer<frmAbout>& box)
{
    return QTest::qWaitFor([&] { return box.isNull(); }, 1000);
}

// Centred, to the pixel that an odd difference in size leaves over.
bool centredOn(const QWidget& box, const QWidget& owner)
{
    return (box.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 1;
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void windowFromStoredLayout();
    void pictureDrawnUnscaledFromTopLeft();
    void clickAnywhereClosesAndDestroys_data();
    void clickAnywhereClosesAndDestroys();
    void closeAboutClosesLikeAClick();
    void thirdButtonOpensOneBoxCentredOnTheMainWindow();
    void thirdButtonBringsTheOpenBoxToTheFront();
    void reopeningAfterCloseBuildsAFreshBox();
};

void AboutBoxTest::windowFromStoredLayout()
{
    frmAbout about;
    QVERIFY(about.isWindow());
    QCOMPARE(about.parentWidget(), nullptr);
    QCOMPARE(about.size(), QSize(400, 299));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Zanter"));
    QVERIFY(about.testAttribute(Qt::WA_DeleteOnClose));
    // Off X11 (as here) a tool window keeps it out of the task bar; on X11 the
    // end-to-end test checks the skip-taskbar state instead.
    QCOMPARE(about.windowType(), Qt::Tool);
}

void AboutBoxTest::pictureDrawnUnscaledFromTopLeft()
{
    const QImage picture(QStringLiteral(":/pictures/About_picture.bmp"));
    QVERIFY2(!picture.isNull(), "About_picture.bmp is not among the embedded pictures");
    QCOMPARE(picture.size(), QSize(400, 300));
    frmAbout about;
    const QImage shown = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The window is a row shorter than the picture: its bottom row never shows.
    QCOMPARE(shown, picture.copy(0, 0, 400, 299).convertToFormat(QImage::Format_RGB32));
}

void AboutBoxTest::clickAnywhereClosesAndDestroys_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("top-left corner") << QPoint(0, 0) << Qt::LeftButton;
    QTest::newRow("middle") << QPoint(200, 150) << Qt::LeftButton;
    QTest::newRow("bottom-right corner") << QPoint(399, 298) << Qt::LeftButton;
    QTest::newRow("right button") << QPoint(200, 150) << Qt::RightButton;
}

void AboutBoxTest::clickAnywhereClosesAndDestroys()
{
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);

    QPointer<frmAbout> about = new frmAbout; // deletes itself once closed
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QTest::mouseClick(about, button, {}, at);
    QVERIFY(destroyedLater(about));
}

void AboutBoxTest::closeAboutClosesLikeAClick()
{
    QPointer<frmAbout> about = new frmAbout;
    about->show();
    frmAboutProbe{*about}.CloseAbout();
    QVERIFY(destroyedLater(about));
}

void AboutBoxTest::thirdButtonOpensOneBoxCentredOnTheMainWindow()
{
    Form1 f;
    f.move(100, 80);
    f.show();
    Form1Probe p{f};
    QCOMPARE(p.aboutBox(), nullptr);
    p.tombol_Click(2);
    QPointer<frmAbout> about = p.aboutBox();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(centredOn(*about, f));
    p.tombol_Click(2);
    QCOMPARE(p.aboutBox(), about.data());
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget* w) { return qobject_cast<frmAbout*>(w) != nullptr; }),
             1);
    about->close();
}

void AboutBoxTest::thirdButtonBringsTheOpenBoxToTheFront()
{
    Form1 f;
    f.show();
    Form1Probe p{f};
    p.tombol_Click(2);
    QPointer<frmAbout> about = p.aboutBox();
    QTRY_COMPARE(QApplication::activeWindow(), about.data());
    // The main window can come in front of the box, which stays open behind it.
    f.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &f);
    QVERIFY(about && about->isVisible());
    p.tombol_Click(2);
    QTRY_COMPARE(QApplication::activeWindow(), about.data());
    about->close();
}

void AboutBoxTest::reopeningAfterCloseBuildsAFreshBox()
{
    Form1 f;
    f.show();
    Form1Probe p{f};
    p.tombol_Click(2);
    QPointer<frmAbout> first = p.aboutBox();
    first->move(0, 0); // away from the start position
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(destroyedLater(first));
    QCOMPARE(p.aboutBox(), nullptr);

    p.tombol_Click(2);
    QPointer<frmAbout> second = p.aboutBox();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(second->size(), QSize(400, 299));
    QVERIFY(centredOn(*second, f));
    second->close();
}

QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
