/*
 * Polls until two sides agree on the focus: the application's own active window and the window id
 * that one xdotool query prints.
 */
#include "Focused.h"

#include "Xdotool.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

// Whether the toolkit has window active and xdotool's query names it.
bool Focused(QWidget& window, const QString& query, int timeoutMs)
{
    const QString id = QString::number(window.winId());
    // The in-process check comes first, so xdotool runs only while the toolkit has window active.
    return QTest::qWaitFor(
        [&] { return QApplication::activeWindow() == &window && Xdotool({query}).Out.trimmed() == id; }, timeoutMs);
}

}  // namespace

bool FocusedByWindowManager(QWidget& window, int timeoutMs)
{
    return Focused(window, QStringLiteral("getactivewindow"), timeoutMs);
}

bool FocusedByServer(QWidget& window, int timeoutMs)
{
    return Focused(window, QStringLiteral("getwindowfocus"), timeoutMs);
}
