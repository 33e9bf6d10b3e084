/*
 * Records each searched name and started program; the answers come from the test's settings.
 */
#include "fakelauncher.h"

bool FakeLauncher::findOrdinaryFile(const QString& fileName)
{
    searched.append(fileName);
    return files.contains(fileName);
}

bool FakeLauncher::start(const QString& program)
{
    started.append(program);
    return startWorks;
}
