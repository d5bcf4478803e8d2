#pragma once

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
