// The about box's registry reading and the start of the system-information tool.
#include "fakelauncher.h"
#include "fakeregistry.h"
#include "frmabout.h"
#include "frmaboutprobe.h"
#include "messageboxanswer.h"

#include <QApplication>
#include <QTest>

Q_DECLARE_METATYPE(std::uint32_t)

namespace {

// Key is the only key the GetKeyValue rows fill; OtherRoot is never given a value, so opening it
// fails.
const QByteArray Key = "SOFTWARE\\Zanter\\Test";
const QByteArray OtherRoot = "SOFTWARE\\Other";
// StartSysInfo reads these two keys: the PATH value under the first names a program directly, and
// the MSINFO value under the second names a folder.
const QByteArray PathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// A registry string as it is stored: with its terminating zero.
QByteArray sz(const QByteArray& text)
{
    // For example sz("abc") gives the four bytes a, b, c, 0; some rows store data without it to
    // check both forms.
    return text + '\0';
}

} // namespace

class SysInfoTest : public QObject {
    Q_OBJECT

private slots:
    // The message box title is expected to be this application name, so it is set before any test
    // builds a frmAbout.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Zanter")); }

    void getKeyValue_data();
    void getKeyValue();
    void getKeyValueOpensForQueryAndChange();
    void startSysInfo_data();
    void startSysInfo();
    void runSysInfoStartsTheTool();
    void programRegistryIsEmpty();
};

void SysInfoTest::getKeyValue_data()
{
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<bool>("valueExists");
    QTest::addColumn<std::uint32_t>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<QString>("expectedKeyVal");

    // KeyVal starts as this text; rows expecting it back show GetKeyValue returning true yet
    // writing nothing for that type.
    const QString entry = QStringLiteral("on entry");
    // clang-format off
    QTest::newRow("string abc with its terminating zero")
        << true << true << registry::String << QByteArray("abc\0", 4) << true << "abc";
    QTest::newRow("string abc without a terminating zero")
        << true << true << registry::String << QByteArray("abc") << true << "abc";
    // The single byte 0xE9 is expected to become the one character é.
    QTest::newRow("string read from the ANSI code page")
        << true << true << registry::String << sz("caf\xe9") << true << QStringLiteral("caf\u00e9");
    // 1024 bytes with no terminating zero still read in full, while 1025 bytes fail and empty
    // KeyVal: 1024 is the limit.
    QTest::newRow("string filling the whole buffer")
        << true << true << registry::String << QByteArray(1024, 'x') << true << QString(1024, 'x');
    QTest::newRow("missing key empties KeyVal")
        << false << false << registry::String << QByteArray() << false << "";
    QTest::newRow("missing value empties KeyVal")
        << true << false << registry::String << QByteArray() << false << "";
    QTest::newRow("data over 1024 bytes empties KeyVal")
        << true << true << registry::String << QByteArray(1025, 'x') << false << "";
    QTest::newRow("expandable string leaves KeyVal")
        << true << true << registry::ExpandString << sz("%SystemRoot%") << true << entry;
    QTest::newRow("raw bytes leave KeyVal")
        << true << true << std::uint32_t(3) << QByteArray("\x01\x02", 2) << true << entry;
    // A number is four little-endian bytes: 87 d6 12 00 is 0x0012D687, written out as 1234567; the
    // next rows check a zero low byte (00 01 00 00 is 256) and the unsigned maximum.
    QTest::newRow("number as decimal digits")
        << true << true << registry::Number << QByteArray("\x87\xd6\x12\x00", 4) << true << "1234567";
    QTest::newRow("number with a zero low byte")
        << true << true << registry::Number << QByteArray("\x00\x01\x00\x00", 4) << true << "256";
    QTest::newRow("number with every bit set")
        << true << true << registry::Number << QByteArray("\xff\xff\xff\xff", 4) << true << "4294967295";
    // Empty data with the string type still succeeds, unlike a missing value, which returns false.
    QTest::newRow("zero-byte string reads as empty text")
        << true << true << registry::String << QByteArray() << true << "";
    // clang-format on
}

// Whatever the outcome, the key is closed exactly once, and nothing stays open.
void SysInfoTest::getKeyValue()
{
    QFETCH(bool, keyExists);
    QFETCH(bool, valueExists);
    QFETCH(std::uint32_t, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, expectedResult);
    QFETCH(QString, expectedKeyVal);

    FakeRegistry registry;
    FakeLauncher launcher;
    // The extra value named Other makes the key exist even when Value itself is absent.
    if (keyExists)
        registry.setValue(registry::LocalMachine, Key, "Other", registry::String, sz("other"));
    if (valueExists)
        registry.setValue(registry::LocalMachine, Key, "Value", type, data);
    frmAbout about(registry, launcher);

    QString KeyVal = QStringLiteral("on entry");
    const bool result = about.GetKeyValue(registry::LocalMachine, QString::fromLatin1(Key),
                                          QStringLiteral("Value"), KeyVal);
    QCOMPARE(result, expectedResult);
    QCOMPARE(KeyVal, expectedKeyVal);
    // Even when the key is missing the open is attempted once, and the close follows whether or
    // not it succeeded.
    QCOMPARE(registry.opens, 1);
    QCOMPARE(registry.closed.size(), 1);
    QVERIFY(registry.openHandles.isEmpty());
}

void SysInfoTest::getKeyValueOpensForQueryAndChange()
{
    FakeRegistry registry;
    FakeLauncher launcher;
    frmAbout about(registry, launcher);
    QString KeyVal;
    about.GetKeyValue(registry::LocalMachine, QString::fromLatin1(OtherRoot),
                      QStringLiteral("Value"), KeyVal);
    // The open is asked with no options and the access mask 0x2003F, whatever the outcome.
    QCOMPARE(registry.lastOptions, 0u);
    QCOMPARE(registry.lastAccess, 0x2003Fu);
    // A failed open leaves no handle; the close is handed the cleared one.
    QCOMPARE(registry.closed, QList<registry::Key>{0});
}

void SysInfoTest::startSysInfo_data()
{
    QTest::addColumn<QByteArray>("pathValue");     // empty: absent
    QTest::addColumn<QByteArray>("locationValue"); // empty: absent
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("startWorks");
    QTest::addColumn<QStringList>("expectedStarts");
    QTest::addColumn<bool>("expectedMessage");

    // MSINFO32.EXE is looked for in the folder read from LocationKey; the fake launcher's files
    // set decides which paths exist.
    const QString found = QStringLiteral("C:\\Tools\\MSINFO\\MSINFO32.EXE");
    // clang-format off
    QTest::newRow("PATH value starts that file unchecked")
        << QByteArray("C:\\Apps\\info.exe") << QByteArray() << QStringList()
        << true << QStringList{"C:\\Apps\\info.exe"} << false;
    // The location is consulted only when no PATH value exists; here its file is present but never
    // started.
    QTest::newRow("PATH value wins over the location")
        << QByteArray("C:\\Apps\\info.exe") << QByteArray("C:\\Tools\\MSINFO") << QStringList{found}
        << true << QStringList{"C:\\Apps\\info.exe"} << false;
    QTest::newRow("location with the file starts MSINFO32.EXE there")
        << QByteArray() << QByteArray("C:\\Tools\\MSINFO") << QStringList{found}
        << true << QStringList{found} << false;
    QTest::newRow("location without the file starts nothing")
        << QByteArray() << QByteArray("C:\\Tools\\MSINFO") << QStringList()
        << true << QStringList() << true;
    QTest::newRow("no value starts nothing")
        << QByteArray() << QByteArray() << QStringList{found}
        << true << QStringList() << true;
    // The start is attempted and recorded in started, yet its failure still brings up the message.
    QTest::newRow("failed start")
        << QByteArray() << QByteArray("C:\\Tools\\MSINFO") << QStringList{found}
        << false << QStringList{found} << true;
    // clang-format on
}

void SysInfoTest::startSysInfo()
{
    QFETCH(QByteArray, pathValue);
    QFETCH(QByteArray, locationValue);
    QFETCH(QStringList, files);
    QFETCH(bool, startWorks);
    QFETCH(QStringList, expectedStarts);
    QFETCH(bool, expectedMessage);

    FakeRegistry registry;
    FakeLauncher launcher;
    if (!pathValue.isEmpty())
        registry.setValue(registry::LocalMachine, PathKey, "PATH", registry::String, sz(pathValue));
    if (!locationValue.isEmpty())
        registry.setValue(registry::LocalMachine, LocationKey, "MSINFO", registry::String,
                          sz(locationValue));
    // Only these paths exist for the fake launcher, and startWorks decides what its start call
    // reports.
    launcher.files = QSet<QString>(files.cbegin(), files.cend());
    launcher.startWorks = startWorks;
    frmAbout about(registry, launcher);

    about.StartSysInfo();
    // answerOpenMessageBox reports whether a box was shown, with its text, title, icon and
    // buttons, which are checked only when one was expected.
    const MessageBoxAnswer message = answerOpenMessageBox();
    QCOMPARE(launcher.started, expectedStarts);
    QCOMPARE(message.shown, expectedMessage);
    if (expectedMessage) {
        QCOMPARE(message.text, QStringLiteral("System Information Is Unavailable At This Time"));
        // The title is the application name set in initTestCase.
        QCOMPARE(message.title, QStringLiteral("Zanter"));
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // Every key StartSysInfo opens must be closed again, whichever path it took.
    QVERIFY(registry.openHandles.isEmpty());
}

void SysInfoTest::runSysInfoStartsTheTool()
{
    FakeRegistry registry;
    FakeLauncher launcher;
    registry.setValue(registry::LocalMachine, PathKey, "PATH", registry::String,
                      sz("C:\\Apps\\info.exe"));
    frmAbout about(registry, launcher);
    // RunSysInfo is reached through frmAboutProbe and must start the PATH value just as
    // StartSysInfo does.
    frmAboutProbe{about}.RunSysInfo();
    QCOMPARE(launcher.started, QStringList{"C:\\Apps\\info.exe"});
}

// The program's own about box finds no tool: Linux has no registry.
void SysInfoTest::programRegistryIsEmpty()
{
    // Built without arguments, so no fake is involved: the lookup fails, KeyVal is cleared and
    // StartSysInfo shows the message.
    frmAbout about;
    QString KeyVal = QStringLiteral("on entry");
    QVERIFY(!about.GetKeyValue(registry::LocalMachine, QString::fromLatin1(PathKey),
                               QStringLiteral("PATH"), KeyVal));
    QCOMPARE(KeyVal, QString());
    about.StartSysInfo();
    QVERIFY(answerOpenMessageBox().shown);
}

QTEST_MAIN(SysInfoTest)
#include "tst_sysinfo.moc"
