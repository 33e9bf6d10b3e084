#include "frmabout.h"

#include "aboutlayout.h"
#include "emptyregistry.h"
#include "messagebox.h"
#include "processlauncher.h"
#include "taskbar.h"
#include "twips.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Read control, query value, set value, create sub-key, enumerate sub-keys,
// notify and create link.
constexpr std::uint32_t KeyAccess = 0x2003F;
constexpr int ValueBufferSize = 1024;

const QString SysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString SysInfoValue = QStringLiteral("PATH");
const QString SysInfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString SysInfoLocationValue = QStringLiteral("MSINFO");
const QString SysInfoFile = QStringLiteral("\\MSINFO32.EXE");

// The registry speaks the ANSI code page; Latin-1 stands in for it.
QByteArray ansi(const QString& text)
{
    return text.toLatin1();
}

// The first bytes (at most four) of a number value, least significant first.
std::uint32_t littleEndian(const QByteArray& data, int size)
{
    std::uint32_t number = 0;
    for (int i = std::min(size, 4) - 1; i >= 0; --i)
        number = number << 8 | std::uint8_t(data.at(i));
    return number;
}

Registry& programRegistry()
{
    static EmptyRegistry registry;
    return registry;
}

Launcher& programLauncher()
{
    static ProcessLauncher launcher;
    return launcher;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : frmAbout(programRegistry(), programLauncher(), parent) {}

frmAbout::frmAbout(Registry& registry, Launcher& launcher, QWidget* parent)
    : OwnWindow(parent, Qt::Window | Qt::FramelessWindowHint), registry_(registry),
      launcher_(launcher), About_picture(QString::fromLatin1(aboutlayout::Picture))
{
    setWindowTitle(QString::fromLatin1(aboutlayout::Caption));
    setFixedSize(twips::size(aboutlayout::ClientWidth, aboutlayout::ClientHeight));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(aboutlayout::Background));
    setPalette(p);
    taskbar::keepOut(*this);
}

void frmAbout::StartSysInfo()
{
    QString SysInfoPath;
    if (!GetKeyValue(registry::LocalMachine, SysInfoKey, SysInfoValue, SysInfoPath)) {
        if (!GetKeyValue(registry::LocalMachine, SysInfoLocationKey, SysInfoLocationValue,
                         SysInfoPath) ||
            !launcher_.findOrdinaryFile(SysInfoPath + SysInfoFile)) {
            showUnavailable();
            return;
        }
        SysInfoPath += SysInfoFile;
    }
    if (!launcher_.start(SysInfoPath))
        showUnavailable();
}

bool frmAbout::GetKeyValue(registry::Key KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                           QString& KeyVal)
{
    registry::Key hKey = 0;
    bool result = false;
    if (registry_.openKey(KeyRoot, ansi(KeyName), 0, KeyAccess, hKey) == registry::Success)
        result = readValue(hKey, SubKeyRef, KeyVal);
    else
        KeyVal.clear();
    // Closed on every path, as the failed open left the handle too.
    registry_.closeKey(hKey);
    return result;
}

bool frmAbout::readValue(registry::Key key, const QString& SubKeyRef, QString& KeyVal)
{
    QByteArray buffer(ValueBufferSize, '\0');
    std::uint32_t size = ValueBufferSize;
    std::uint32_t type = 0;
    if (registry_.queryValue(key, ansi(SubKeyRef), type, buffer.data(), size) !=
        registry::Success) {
        KeyVal.clear();
        return false;
    }
    const int n = int(std::min<std::uint32_t>(size, ValueBufferSize));
    const QString text = QString::fromLatin1(buffer);
    // A string's terminating zero is not part of its text; an empty value
    // has no last character and reads as empty text.
    const bool zeroEnded = n > 0 && text.at(n - 1).isNull();
    switch (type) {
    case registry::String:
        KeyVal = text.left(zeroEnded ? n - 1 : n);
        break;
    case registry::Number:
        KeyVal = QString::number(littleEndian(buffer, n));
        break;
    default: // other types are not read as text
        break;
    }
    return true;
}

void frmAbout::showUnavailable()
{
    messagebox::make(*this, QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                     QStringLiteral("System Information Is Unavailable At This Time"),
                     QMessageBox::Ok)
        ->open();
}

void frmAbout::RunSysInfo()
{
    StartSysInfo();
}

void frmAbout::CloseAbout()
{
    close();
}

void frmAbout::Form_Click()
{
    close();
}

void frmAbout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, About_picture);
}

void frmAbout::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A click with any button: the press began on the window (it holds the
    // mouse until release), and the last button comes up over it.
    if (event->buttons() == Qt::NoButton && rect().contains(event->position().toPoint()))
        Form_Click();
}
