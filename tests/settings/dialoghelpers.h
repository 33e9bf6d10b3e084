#pragma once

#include "messageboxanswer.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Lets closed windows finish being destroyed.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types `text` into `w` one key per code point, as a keyboard delivers them:
// an emoji is one key, not two halves; a combining accent is a key of its own.
inline void typeText(QWidget* w, const QString& text)
{
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
}

inline void pasteText(QWidget* w, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(w, QKeySequence::Paste);
}
