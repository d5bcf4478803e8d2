/*
 * Modifiers are ignored for the named keys, so Shift+Return counts, and Key_Enter is the keypad's.
 */
#include "DialogKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

bool IsDialogKey(const QKeyEvent& event)
{
    return event.matches(QKeySequence::Cancel) || event.key() == Qt::Key_Escape || event.key() == Qt::Key_Return
           || event.key() == Qt::Key_Enter;
}
