#pragma once

#include <QString>

// Finding a program file and starting it, for the about box's system
// information tool. Paths arrive exactly as the registry gave them.
class Launcher {
public:
    virtual ~Launcher() = default;

    // True when fileName names an ordinary file: not a folder, not hidden.
    virtual bool findOrdinaryFile(const QString& fileName) = 0;

    // Starts exactly that file, without waiting for it: no shell, no
    // arguments, no search along PATH. False when it cannot be started.
    virtual bool start(const QString& program) = 0;
};
