#pragma once

#include "WindowManager.h"
#include "XServer.h"

#include <QString>
#include <QStringList>

// What a run of xdotool answered; ExitCode -1 when it did not run or end.
struct TToolResult {
    int ExitCode = -1;
    QString Out;
};

// Runs xdotool on display, by default the one DISPLAY names, and waits for it
// to end.
TToolResult Xdotool(const QStringList& arguments, const QString& display = {});

// What keeps tests that type into windows from outside from running, once an
// X server is installed: a server, a window manager or xdotool that is not
// there or did not start. Empty when all are ready.
[[nodiscard]] QString TypingSetupFault(TXServer::TState server, TWindowManager::TState manager);
