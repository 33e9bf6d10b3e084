// The settings dialog: filling it and applying it.
#include "form1.h"

#include "form2.h"
#include "labelcontrol.h"
#include "ownwindow.h"
#include "targettext.h"
#include "windowfront.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// Fills the dialog from the current settings and shows it; an open dialog is
// filled again, so choices not yet confirmed are lost.
void Form1::Open_settings()
{
    if (!openWindow(settingsDialog)) {
        // No owner: the main window can still come in front of the dialog.
        settingsDialog = new Form2();
        connect(settingsDialog, &Form2::okeyAccepted, this, &Form1::Change_setting);
        centreOnThis(*settingsDialog);
    }
    Form2& dialog = *settingsDialog;
    dialog.mode1(Mode)->setTextColor(Form2::ChosenMode);
    dialog.mode1(Mode == 1 ? 2 : 1)->setTextColor(Form2::OtherMode);
    if (Target == 0) {
        dialog.Check2()->setCheckState(Qt::Checked);
        dialog.Text2()->setEnabled(false);
    } else {
        dialog.Text2()->setEnabled(true);
        dialog.Check2()->setCheckState(Qt::Unchecked);
        dialog.Text2()->setText(QString::number(Target));
    }
    dialog.Check1()->setCheckState(Hot ? Qt::Checked : Qt::Unchecked);
    dialog.Text1(1)->setText(Nama[1]);
    dialog.Text1(2)->setText(Nama[2]);
    dialog.Option1(Sound ? 1 : 2)->setChecked(true);
    windowfront::bringToFront(dialog);
}

// Reads the open dialog back: mode, names, sound, the adult flag and the target.
void Form1::Change_setting()
{
    if (!settingsDialog)
        return; // only an open dialog has settings to hand over
    const Form2& dialog = *settingsDialog;
    for (int i = 1; i <= 2; ++i) {
        if (dialog.mode1(i)->textColor() == Form2::ChosenMode)
            Mode = static_cast<std::int16_t>(i);
        const QString typed = dialog.Text1(i)->text();
        Nama[i] = typed.isEmpty() ? UnnamedPlayer : typed;
        namalbl[i]->setCaption(Nama[i]);
        if (!Gamesselesai)
            giliranlbl->setCaption(Nama[Giliran]);
    }
    Sound = dialog.Option1(1)->isChecked();
    Hot = dialog.Check1()->checkState() == Qt::Checked;
    Target = dialog.Check2()->checkState() == Qt::Checked
                 ? 0
                 : targettext::targetOf(dialog.Text2()->text());
    if (Mode == 2)
        namalbl[2]->setCaption(Nama[3]);
}
