// Runs the asset generator into a fresh folder and compares everything it
// writes with the committed assets, byte for byte: the game embeds exactly
// what the generator makes, and the folder named on the command line gets
// the files, whether it is absolute or relative, new or already there.

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString committedAssets = QStringLiteral(ZANTER_COMMITTED_ASSETS);
const QStringList assetFolders = {QStringLiteral("pictures"), QStringLiteral("sounds")};

// Every file and folder under `root`, as sorted paths relative to it.
QStringList entriesUnder(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

// The committed assets, as paths relative to the assets folder ("pictures/...").
QStringList committedFiles()
{
    QStringList files;
    for (const QString& sub : assetFolders)
        for (const QString& file : entriesUnder(committedAssets + '/' + sub))
            files << sub + '/' + file;
    return files;
}

// What a run into `folder` must leave in its working folder: `folder`, its
// two subfolders and the committed files in them, nothing else.
QStringList expectedEntries(const QString& folder, const QStringList& files)
{
    QStringList entries = {folder};
    for (const QString& sub : assetFolders)
        entries << folder + '/' + sub;
    for (const QString& file : files)
        entries << folder + '/' + file;
    entries.sort();
    return entries;
}

// An assets folder from an earlier run, with one file that the generator
// must replace completely (it is longer than the real one).
void makeEarlierAssets(const QString& folder)
{
    for (const QString& sub : assetFolders)
        QVERIFY(QDir().mkpath(folder + '/' + sub));
    QFile stale(folder + "/pictures/Tile_S.bmp");
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(10000, 'x'));
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestGeneratedAssets : public QObject {
    Q_OBJECT

private slots:
    void generatorWritesTheCommittedAssets_data();
    void generatorWritesTheCommittedAssets();
};

void TestGeneratedAssets::generatorWritesTheCommittedAssets_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("existing");
    QTest::newRow("absolute, new folder") << false << false;
    QTest::newRow("absolute, existing folder") << false << true;
    QTest::newRow("relative, new folder") << true << false;
    QTest::newRow("relative, existing folder") << true << true;
}

void TestGeneratedAssets::generatorWritesTheCommittedAssets()
{
    QFETCH(bool, relative);
    QFETCH(bool, existing);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString folder = QStringLiteral("assets");
    if (existing)
        makeEarlierAssets(work.filePath(folder));

    QProcess generator;
    generator.setWorkingDirectory(work.path());
    generator.start(QStringLiteral(ZANTER_ASSETGEN), {relative ? folder : work.filePath(folder)});
    QVERIFY(generator.waitForFinished(300000));
    QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
             generator.readAllStandardError().constData());

    const QStringList files = committedFiles();
    QVERIFY(!files.isEmpty());
    const QStringList expected = expectedEntries(folder, files);
    const QStringList found = entriesUnder(work.path());
    for (const QString& entry : expected)
        QVERIFY2(found.contains(entry), qPrintable(entry + " is missing"));
    for (const QString& entry : found)
        QVERIFY2(expected.contains(entry), qPrintable(entry + " should not be there"));
    for (const QString& name : files)
        QVERIFY2(contents(work.filePath(folder + '/' + name)) ==
                     contents(committedAssets + '/' + name),
                 qPrintable(name + " differs from the committed file"));
}

QTEST_MAIN(TestGeneratedAssets)
#include "tst_generatedassets.moc"
