/*
 * Polls until the toolkit and the window manager both name the window as the active one, or the
 * time runs out.
 */
#include "Focused.h"

#include "Xdotool.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

bool FocusedByWindowManager(QWidget& window, int timeoutMs)
{
    const QString id = QString::number(window.winId());
    return QTest::qWaitFor(
        [&] {
            return QApplication::activeWindow() == &window
                   && Xdotool({QStringLiteral("getactivewindow")}).Out.trimmed() == id;
        },
        timeoutMs);
}
