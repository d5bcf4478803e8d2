#include "Xdotool.h"

#include <QProcess>
#include <QProcessEnvironment>

TToolResult Xdotool(const QStringList& arguments, const QString& display)
{
    QProcess tool;
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        tool.setProcessEnvironment(environment);
    }
    tool.start(QStringLiteral("xdotool"), arguments);
    TToolResult result;
    if (!tool.waitForStarted(5000) || !tool.waitForFinished(5000))
        return result;
    result.ExitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    result.Out = QString::fromLocal8Bit(tool.readAllStandardOutput());
    return result;
}
