// Module1::Play_sound and Soundbuf, with a fake player in place of the
// sound device.
#include "fakeplayer.h"
#include "module1.h"
#include "resourceloader.h"

#include <QTimer>
#include <QtEndian>
#include <QtTest>

class Module1Test : public QObject {
    Q_OBJECT

private slots:
    // Clears Soundbuf before every test, so a previous test's image cannot satisfy a comparison.
    void init() { Module1::Soundbuf.clear(); }
    void playSoundHandsTheCompleteResourceToThePlayer_data();
    void playSoundHandsTheCompleteResourceToThePlayer();
    void clickKeepsTheTwoBytesAfterItsRiffForm();
    void nextCallReplacesSoundbufAndTheOldImageLivesOn();
    void withoutPlayerSoundbufStillTakesTheImage();
    void waitingTimerTicksRunAfterTheSoundHasStarted();
};

void Module1Test::playSoundHandsTheCompleteResourceToThePlayer_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("bytes");
    QTest::newRow("1 Sound_defeat") << 1 << 44736;
    QTest::newRow("2 Sound_click") << 2 << 7068;
    QTest::newRow("3 Sound_end") << 3 << 39076;
}

void Module1Test::playSoundHandsTheCompleteResourceToThePlayer()
{
    QFETCH(int, id);
    QFETCH(int, bytes);
    FakePlayer player;
    Module1::Play_sound(id);
    QCOMPARE(Module1::Soundbuf.size(), qsizetype(bytes));
    QCOMPARE(Module1::Soundbuf, loadCustomResource(u"SOUNDS", id));
    // The player was handed exactly one image, equal to Soundbuf.
    QCOMPARE(player.images, QByteArrayList{Module1::Soundbuf});
    QCOMPARE(player.ids(), QList<int>{id});
}

void Module1Test::clickKeepsTheTwoBytesAfterItsRiffForm()
{
    FakePlayer player;
    Module1::Play_sound(2);
    const QByteArray& image = player.images.value(0);
    // The RIFF size at offset 4 counts the bytes after the first 8. For the click, 8 + size is
    // 7066, two bytes short of the 7068-byte resource.
    const qsizetype formEnd = 8 + qFromLittleEndian<quint32>(image.constData() + 4);
    QCOMPARE(formEnd, qsizetype(7066));
    QCOMPARE(image.mid(formEnd), QByteArray(2, '\0'));
}

void Module1Test::nextCallReplacesSoundbufAndTheOldImageLivesOn()
{
    FakePlayer player;
    Module1::Play_sound(1);
    // The address of the first image's bytes, to show later that the player still holds that same
    // memory.
    const char* const defeatBytes = player.images.value(0).constData();
    Module1::Play_sound(2);
    QCOMPARE(player.ids(), (QList<int>{1, 2}));
    QCOMPARE(Module1::Soundbuf, loadCustomResource(u"SOUNDS", 2));
    // The player's hold on the first image is the same memory, untouched by
    // the second call.
    QCOMPARE(player.images[0].constData(), defeatBytes);
    QCOMPARE(player.images[0], loadCustomResource(u"SOUNDS", 1));
}

void Module1Test::withoutPlayerSoundbufStillTakesTheImage()
{
    // With no player installed, Play_sound still fills Soundbuf.
    Module1::setPlayer(nullptr);
    Module1::Play_sound(3);
    QCOMPARE(Module1::Soundbuf, loadCustomResource(u"SOUNDS", 3));
}

void Module1Test::waitingTimerTicksRunAfterTheSoundHasStarted()
{
    FakePlayer player;
    qsizetype imagesWhenTicked = -1;
    // The zero timer can only fire while Play_sound runs the event loop. Seeing one image shows
    // that it ran after the image had been handed over.
    QTimer::singleShot(0, this, [&] { imagesWhenTicked = player.images.size(); });
    Module1::Play_sound(2);
    QCOMPARE(imagesWhenTicked, qsizetype(1));
}

QTEST_MAIN(Module1Test)
#include "tst_module1.moc"
