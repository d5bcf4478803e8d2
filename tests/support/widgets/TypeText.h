#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QStringView>
#include <QWidget>

// Types text into widget one character at a time, each as one key press and
// release carrying that character, the way a keyboard or an input method
// delivers it: a character outside the Basic Multilingual Plane arrives whole,
// as both halves of its surrogate pair (QTest::keyClicks sends each half on
// its own).
inline void TypeText(QWidget* widget, QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units =
            i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString character = text.sliced(i, units).toString();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
        i += units;
    }
}
