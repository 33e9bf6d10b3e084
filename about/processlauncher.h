#pragma once

#include "launcher.h"

// Finds files in the file system and starts programs as processes of their own.
class ProcessLauncher : public Launcher {
public:
    bool findOrdinaryFile(const QString& fileName) override;
    bool start(const QString& program) override;
};
