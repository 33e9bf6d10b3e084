/*
 * Runs a private PulseAudio daemon for sound tests, with its runtime, config and home directories
 * inside a temporary directory. start launches it and reads its pid, and stop sends SIGTERM to
 * that pid. clientEnvironment points the server's tools at its socket, and sinkInputs uses it to
 * count streams.
 */
#include "pulseserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {

// Reads /proc/<pid>/stat, where the state letter follows the ") " after the command name. For "12
// (pulseaudio) S …" this gives 'S'. A zombie ('Z') or an unreadable file counts as not running.
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    return !fields.mid(fields.lastIndexOf(')') + 2, 1).startsWith('Z');
}

} // namespace

// Returns a reason when the server cannot run, or an empty string once it does.
QString PulseServer::start()
{
    if (geteuid() != 0)
        return QStringLiteral("PulseAudio is started as root here");
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        return QStringLiteral("pulseaudio and parec are not installed (tools/setup.sh)");
    QProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.path());
    env.insert(QStringLiteral("HOME"), dir_.path());
    server.setProcessEnvironment(env);
    server.start(QStringLiteral("pulseaudio"),
                 {"--daemonize=yes", "--exit-idle-time=-1", "--disallow-exit", "-n",
                  "--load=module-null-sink sink_name=nullsink",
                  "--load=module-native-protocol-unix socket=" + dir_.filePath("native") +
                      " auth-anonymous=1"});
    // With --daemonize the launcher exits once the daemon is up, so this waits for the launcher
    // only.
    if (!server.waitForFinished(20000) || server.exitCode() != 0)
        return "pulseaudio did not start: " + QString::fromLocal8Bit(server.readAllStandardError());
    QFile pidFile(dir_.filePath("pulse/pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return QStringLiteral("pulseaudio wrote no pid file");
    // Text that is not a number yields 0, which stop treats as nothing to stop.
    pid_ = pidFile.readAll().trimmed().toLongLong();
    return {};
}

void PulseServer::stop()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_t(pid_), SIGTERM);
    // Waits at most 5 s, checking every 20 ms. The pid is cleared even if the process is still
    // there.
    const QDeadlineTimer deadline(5000);
    while (running(pid_) && !deadline.hasExpired())
        QThread::msleep(20);
    pid_ = 0;
}

QProcessEnvironment PulseServer::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address());
    return env;
}

int PulseServer::sinkInputs() const
{
    QProcess pactl;
    pactl.setProcessEnvironment(clientEnvironment());
    pactl.start(QStringLiteral("pactl"), {"list", "short", "sink-inputs"});
    pactl.waitForFinished(5000);
    // One line per sink input. Empty output, from a failed or timed-out pactl, counts as 0.
    return int(pactl.readAllStandardOutput().count('\n'));
}
