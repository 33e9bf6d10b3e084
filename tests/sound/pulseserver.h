#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private PulseAudio server with one null sink ("nullsink"), started for a
// test and stopped by its process id. Needs root, where PulseAudio runs
// without a login session.
class PulseServer {
public:
    PulseServer() = default;
    ~PulseServer() { stop(); }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Why the server cannot run here, or an empty string once it runs.
    QString start();
    void stop();

    // "unix:<socket>", for PULSE_SERVER.
    QString address() const { return QStringLiteral("unix:") + dir_.filePath("native"); }
    // An environment for the server's own tools (pactl, parec).
    QProcessEnvironment clientEnvironment() const;
    // Streams currently playing into the server.
    int sinkInputs() const;

private:
    QTemporaryDir dir_;
    qint64 pid_ = 0;
};
