#include "WindowManager.h"

#include "Xdotool.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xlib.h>

namespace {

// openbox tells its desktops before it has taken over the screen, and a
// window mapped in between may stay unmapped for good. A window of our own,
// mapped again until openbox has mapped it, shows that it manages new ones.
bool MapsNewWindows(const QString& display)
{
    Display* x = XOpenDisplay(display.toLocal8Bit().constData());
    if (!x)
        return false;
    const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 40, 30, 0, 0, 0);
    XSelectInput(x, probe, StructureNotifyMask);
    bool mapped = false;
    for (int attempt = 0; attempt < 10 && !mapped; ++attempt) {
        XMapWindow(x, probe);
        XFlush(x);
        QElapsedTimer waited;
        waited.start();
        while (!mapped && waited.elapsed() < 2000) {
            XEvent event;
            while (!mapped && XCheckTypedWindowEvent(x, probe, MapNotify, &event))
                mapped = true;
            if (!mapped)
                QThread::msleep(5);
        }
        if (!mapped) {
            XUnmapWindow(x, probe);
            XSync(x, False);
        }
    }
    XDestroyWindow(x, probe);
    XCloseDisplay(x);
    return mapped;
}

}  // namespace

TWindowManager::TState TWindowManager::Start(const QString& display)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty())
        return wmNotInstalled;
    FProcess.SetVariables({{QStringLiteral("DISPLAY"), display},
                           {QStringLiteral("HOME"), FHome.path()},
                           {QStringLiteral("XDG_CONFIG_HOME"), FHome.filePath(QStringLiteral("config"))},
                           {QStringLiteral("XDG_CACHE_HOME"), FHome.filePath(QStringLiteral("cache"))}});
    FProcess.SetOutputs(TChildProcess::otDiscard, TChildProcess::otDiscard);
    if (!FProcess.Start(
            program, {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), QStringLiteral(OPENBOX_CONFIG)}))
        return wmFailed;
    // openbox announces the desktops it manages once it has set up.
    const bool ready = FProcess.WaitFor(
        [&display] { return Xdotool({QStringLiteral("get_num_desktops")}, display).ExitCode == 0; }, 10000);
    return ready && FProcess.Running() && MapsNewWindows(display) ? wmRunning : wmFailed;
}
