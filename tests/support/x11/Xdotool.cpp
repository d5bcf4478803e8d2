/*
 * Runs xdotool as a child process with a five-second limit, and names the first obstacle to tests
 * that depend on it.
 */
#include "Xdotool.h"

#include "ChildProcess.h"

#include <QStandardPaths>

TToolResult Xdotool(const QStringList& arguments, const QString& display)
{
    TChildProcess tool;
    if (!display.isEmpty())
        tool.SetVariable(QStringLiteral("DISPLAY"), display);
    TToolResult result;
    // The result still holds its defaults here, exit code -1 and no output.
    if (!tool.Run(QStringLiteral("xdotool"), arguments, 5000))
        return result;
    result.ExitCode = tool.ExitCode().value_or(-1);
    result.Out = QString::fromLocal8Bit(tool.Output());
    return result;
}

QString TypingSetupFault(TXServer::TState server, TWindowManager::TState manager)
{
    // The caller must have dealt with xsNotInstalled before, as that state would get this message
    // too.
    if (server != TXServer::xsRunning)
        return QStringLiteral("Xvfb is installed but did not start");
    if (manager == TWindowManager::wmNotInstalled)
        return QStringLiteral("openbox is not installed (Debian package openbox)");
    if (manager != TWindowManager::wmRunning)
        return QStringLiteral("openbox is installed but did not start");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed (Debian package xdotool)");
    return {};
}
