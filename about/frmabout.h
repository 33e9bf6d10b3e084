#pragma once

#include "ownwindow.h"
#include "registry.h"

#include <QPixmap>
#include <QString>

class Launcher;

// The about box: a borderless window showing the about picture that closes
// when clicked. It also carries the system-information procedures, which
// nothing in the game starts.
class frmAbout : public OwnWindow {
    Q_OBJECT

public:
    // Uses the program's registry (empty) and the real file search and start.
    explicit frmAbout(QWidget* parent = nullptr);
    frmAbout(Registry& registry, Launcher& launcher, QWidget* parent = nullptr);

    // Starts the system-information tool found through the registry, or says
    // that it is unavailable.
    void StartSysInfo();

    // Reads the value SubKeyRef of the key KeyName under KeyRoot into KeyVal
    // as text. False, with KeyVal empty, when the key or value cannot be read.
    bool GetKeyValue(registry::Key KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                     QString& KeyVal);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend struct frmAboutProbe; // lets the tests call the private procedures

    void RunSysInfo();
    void CloseAbout();
    void Form_Click();

    bool readValue(registry::Key key, const QString& SubKeyRef, QString& KeyVal);
    void showUnavailable();

    Registry& registry_;
    Launcher& launcher_;
    QPixmap About_picture;
};
