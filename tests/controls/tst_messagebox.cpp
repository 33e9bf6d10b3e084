// A message box keeps the keyboard while it holds up its window: however
// that window becomes active, the box takes the activation over.
#include "messagebox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void theHeldUpWindowPassesItsActivationToTheBox()
    {
        QWidget owner;
        QWidget other;
        owner.show();
        other.show();
        QMessageBox* box = messagebox::make(owner, QMessageBox::NoIcon, QStringLiteral("Title"),
                                            QStringLiteral("Text"), QMessageBox::Ok);
        box->open();
        QTRY_COMPARE(QApplication::activeWindow(), box);

        // Another window takes the keyboard as usual: the box holds up its
        // own window only.
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        owner.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), box);

        box->button(QMessageBox::Ok)->click();
        QTRY_COMPARE(QApplication::activeWindow(), &owner);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
