#pragma once

#include "dialoghelpers.h"
#include "form1probe.h"
#include "form2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Opens the settings dialog through the main window's settings button.
inline Form2* openSettings(Form1Probe& p)
{
    p.tombol_Click(1);
    return p.settingsDialog();
}

inline void clickOk(Form2* d)
{
    QTest::mouseClick(d->Command1(), Qt::LeftButton);
}

// The message box open on `window`, holding it up, if any.
inline QMessageBox* openBoxOf(QWidget* window)
{
    for (auto* box : window->findChildren<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (box->isVisible())
            return box;
    return nullptr;
}

// Asks for target 0 and confirms: the dialog's refusal opens.
inline QMessageBox* refuseATarget(Form2* d)
{
    d->Check2()->setCheckState(Qt::Unchecked);
    d->Text2()->setText(QStringLiteral("0"));
    clickOk(d);
    return openBoxOf(d);
}

// Types the names, picks the mode and confirms.
inline void confirmSettings(Form1Probe& p, const QString& name1, const QString& name2, int mode)
{
    Form2* d = openSettings(p);
    d->Text1(1)->setText(name1);
    d->Text1(2)->setText(name2);
    QTest::mouseClick(d->mode1(mode), Qt::LeftButton);
    clickOk(d);
    flushDeletes();
}

// Closes every settings dialog a test left open.
inline void closeSettingsDialogs()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form2*>(w))
            w->close();
    flushDeletes();
}
