// The real file search and program start, on a folder of small scripts that
// each leave a marker file ("<script>.ran") when they run.
#include "processlauncher.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// In the tests' names "@" stands for the folder of scripts.
constexpr char Here = '@';
// Found along PATH (bin/ is put first there), but never as a bare name.
const QString OnPath = QStringLiteral("zanter-tool-on-path");

} // namespace

class ProcessLauncherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void findsOnlyOrdinaryFiles_data();
    void findsOnlyOrdinaryFiles();
    void startsExactlyTheNamedFile_data();
    void startsExactlyTheNamedFile();

private:
    QString path(const QString& name) const;
    void writeScript(const QString& name, bool runnable);
    QStringList markers() const;

    QTemporaryDir dir;
    ProcessLauncher launcher;
};

void ProcessLauncherTest::initTestCase()
{
    QVERIFY(dir.isValid());
    writeScript(QStringLiteral("tool"), true);
    writeScript(QStringLiteral("odd name; with blanks"), true);
    writeScript(QStringLiteral("not-runnable"), false);
    writeScript(QStringLiteral(".hidden-tool"), true);
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    writeScript(QStringLiteral("bin/") + OnPath, true);
    qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))) + ':' + qgetenv("PATH"));
    // Relative names resolve against the working folder: an empty one, so a
    // bare name could only be found along PATH.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("empty")));
    QVERIFY(QDir::setCurrent(dir.filePath(QStringLiteral("empty"))));
}

void ProcessLauncherTest::init()
{
    for (const QString& marker : markers())
        QFile::remove(dir.filePath(marker));
}

QString ProcessLauncherTest::path(const QString& name) const
{
    return QString(name).replace(QLatin1Char(Here), dir.path());
}

void ProcessLauncherTest::writeScript(const QString& name, bool runnable)
{
    QFile script(dir.filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    script.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (runnable)
        permissions |= QFile::ExeOwner;
    QVERIFY(script.setPermissions(permissions));
}

// The markers left so far, relative to the folder, sorted.
QStringList ProcessLauncherTest::markers() const
{
    QStringList found;
    QDirIterator it(dir.path(), {QStringLiteral("*.ran")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(dir.path()).relativeFilePath(it.next()));
    found.sort();
    return found;
}

void ProcessLauncherTest::findsOnlyOrdinaryFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("a program") << "@/tool" << true;
    QTest::newRow("a file without the run bit is still a file") << "@/not-runnable" << true;
    QTest::newRow("a hidden file") << "@/.hidden-tool" << false;
    QTest::newRow("a folder") << "@/folder" << false;
    QTest::newRow("nothing there") << "@/missing" << false;
}

void ProcessLauncherTest::findsOnlyOrdinaryFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QCOMPARE(launcher.findOrdinaryFile(path(name)), found);
}

void ProcessLauncherTest::startsExactlyTheNamedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("ran"); // the markers it leaves
    QTest::newRow("a program") << "@/tool" << true << QStringList{"tool.ran"};
    QTest::newRow("blanks and ; belong to the name")
        << "@/odd name; with blanks" << true << QStringList{"odd name; with blanks.ran"};
    QTest::newRow("no run bit") << "@/not-runnable" << false << QStringList{};
    QTest::newRow("a folder") << "@/folder" << false << QStringList{};
    QTest::newRow("a bare name is not looked up along PATH") << OnPath << false << QStringList{};
    QTest::newRow("a bare sh") << "sh" << false << QStringList{};
    QTest::newRow("no shell runs a second command after ;")
        << "@/folder; @/tool" << false << QStringList{};
    QTest::newRow("a blank does not start arguments")
        << "@/tool @/folder" << false << QStringList{};
    QTest::newRow("no name") << "" << false << QStringList{};
}

void ProcessLauncherTest::startsExactlyTheNamedFile()
{
    QFETCH(QString, name);
    QFETCH(bool, started);
    QFETCH(QStringList, ran);
    const bool result = launcher.start(path(name));
    for (const QString& marker : ran)
        QTRY_VERIFY(QFile::exists(dir.filePath(marker)));
    // Time for anything started wrongly to leave its marker too.
    QTest::qWait(200);
    QCOMPARE(markers(), ran);
    QCOMPARE(result, started);
}

QTEST_GUILESS_MAIN(ProcessLauncherTest)
#include "tst_processlauncher.moc"
