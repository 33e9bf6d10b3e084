// Labels built from a stored layout: the stored text keeps the stored size,
// other texts size the label from its top-left corner.
#include "fonts.h"
#include "labellayout.h"

#include <QTest>

namespace {

// A label laid out larger than its text's fitted size, at (100, 50) pixels.
LabelLayout roomyLayout(const char* caption, bool border, QColor background = QColor())
{
    LabelLayout layout{1500, 750, 1500, 450, caption, "MS Sans Serif", 12, true};
    layout.textColor = QColor(0, 0, 255);
    layout.background = background;
    layout.border = border;
    return layout;
}

// Qt's fitted size of a text in the label's font and frame, with no room of
// the label's own around it.
QSize fittedSize(const LabelControl& like, const QString& text)
{
    QLabel plain(text);
    plain.setFont(like.font());
    plain.setContentsMargins(like.contentsMargins());
    return plain.sizeHint();
}

} // namespace

class LabelControlTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void storedTextKeepsTheStoredSize_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("caption");
        QTest::newRow("bordered, same text") << true << QColor() << "00:00:00";
        QTest::newRow("bordered, other digits of the same width") << true << QColor() << "01:00:00";
        QTest::newRow("plain") << false << QColor() << "00:00:00";
        QTest::newRow("opaque background") << true << QColor(Qt::white) << "00:00:00";
    }

    void storedTextKeepsTheStoredSize()
    {
        QFETCH(bool, border);
        QFETCH(QColor, background);
        QFETCH(QString, caption);
        QWidget parent;
        LabelControl* label = makeLabel(roomyLayout("00:00:00", border, background), &parent);
        QCOMPARE(label->geometry(), QRect(100, 50, 100, 30));
        QVERIFY(fittedSize(*label, caption).width() < 100); // the layout leaves room
        label->setCaption(caption);
        QCOMPARE(label->geometry(), QRect(100, 50, 100, 30));
    }

    void otherTextsResizeFromTheCorner_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("longer") << "A much longer name";
        QTest::newRow("shorter") << "0";
    }

    // The label changes by as much as the text's fitted size does; its
    // top-left corner and its room around the text stay.
    void otherTextsResizeFromTheCorner()
    {
        QFETCH(QString, caption);
        QWidget parent;
        LabelControl* label = makeLabel(roomyLayout("00:00:00", true), &parent);
        const QSize room = label->size() - fittedSize(*label, "00:00:00");
        label->setCaption(caption);
        QCOMPARE(label->pos(), QPoint(100, 50));
        QCOMPARE(label->size(), fittedSize(*label, caption) + room);
        label->setCaption("00:00:00");
        QCOMPARE(label->geometry(), QRect(100, 50, 100, 30));
    }

    // A layout too narrow for its text: the text is never cut, so the label
    // is as wide as its text from the start and has no room of its own in
    // that direction; it keeps its room in the other.
    void storedSizeTooSmallForItsTextGrowsToIt()
    {
        QWidget parent;
        LabelLayout narrow = roomyLayout("00:00:00", false);
        narrow.width = 150;
        LabelControl* label = makeLabel(narrow, &parent);
        QCOMPARE(label->pos(), QPoint(100, 50));
        QCOMPARE(label->size(), QSize(fittedSize(*label, "00:00:00").width(), 30));

        label->setCaption("A much longer name");
        QCOMPARE(label->size(), QSize(fittedSize(*label, "A much longer name").width(), 30));
        label->setCaption("00:00:00");
        QCOMPARE(label->size(), QSize(fittedSize(*label, "00:00:00").width(), 30));
    }

    void fixedSizeLabelKeepsItsBox()
    {
        QWidget parent;
        LabelLayout fixed = roomyLayout("", false);
        fixed.width = 150;
        fixed.autoSize = false;
        LabelControl* label = makeLabel(fixed, &parent);
        QCOMPARE(label->geometry(), QRect(100, 50, 10, 30));
        label->setCaption("A much longer name");
        QCOMPARE(label->geometry(), QRect(100, 50, 10, 30));
    }
};

QTEST_MAIN(LabelControlTest)
#include "tst_labelcontrol.moc"
