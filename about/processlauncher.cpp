#include "processlauncher.h"

#include <QFileInfo>
#include <QProcess>

bool ProcessLauncher::findOrdinaryFile(const QString& fileName)
{
    const QFileInfo file(fileName);
    return file.isFile() && !file.isHidden();
}

bool ProcessLauncher::start(const QString& program)
{
    if (program.isEmpty())
        return false;
    // A bare name would otherwise be looked up along PATH; the program to run
    // is that file and no other.
    return QProcess::startDetached(QFileInfo(program).absoluteFilePath(), {});
}
