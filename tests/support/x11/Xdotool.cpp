#include "Xdotool.h"

#include "ChildProcess.h"

TToolResult Xdotool(const QStringList& arguments, const QString& display)
{
    TChildProcess tool;
    if (!display.isEmpty())
        tool.SetVariable(QStringLiteral("DISPLAY"), display);
    TToolResult result;
    if (!tool.Run(QStringLiteral("xdotool"), arguments, 5000))
        return result;
    result.ExitCode = tool.ExitCode().value_or(-1);
    result.Out = QString::fromLocal8Bit(tool.Output());
    return result;
}
