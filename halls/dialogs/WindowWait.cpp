#include "WindowWait.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

TLockWait::TClock::time_point TWindowWait::Now()
{
    return TClock::now();
}

void TWindowWait::Begin()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void TWindowWait::End()
{
    QGuiApplication::restoreOverrideCursor();
}

bool TWindowWait::Pause(std::chrono::milliseconds interval)
{
    // The end of the session ends every event loop of the thread, this one
    // before its timer.
    QEventLoop loop;
    bool woke = false;
    QTimer::singleShot(interval, Qt::PreciseTimer, &loop, [&] {
        woke = true;
        loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return woke;
}
