#pragma once

#include "launcher.h"

#include <QSet>
#include <QStringList>

// A file system holding just the files the test names, and a program start
// that only records what it was asked to run.
class FakeLauncher : public Launcher {
public:
    bool findOrdinaryFile(const QString& fileName) override;
    bool start(const QString& program) override;

    QSet<QString> files;
    bool startWorks = true;
    QStringList searched;
    QStringList started; // every start asked for, also failed ones
};
