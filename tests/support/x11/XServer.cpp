#include "XServer.h"

#include <QStandardPaths>

TXServer::TState TXServer::Start(QSize screen)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty())
        return xsNotInstalled;
    // -displayfd: the server takes the first free display and writes its
    // number, so parallel tests never race for one. -noreset: a server resets
    // whenever its last client leaves, which would drop a changed keyboard map
    // and refuse a client that connects meanwhile (a tool run between two
    // programs of a test is such a last client).
    FProcess.SetOutputs(TChildProcess::otCollect, TChildProcess::otDiscard);
    if (!FProcess.Start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                  QStringLiteral("-screen"), QStringLiteral("0"),
                                  QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                                  QStringLiteral("-nolisten"), QStringLiteral("tcp")}))
        return xsFailed;
    const std::optional<QByteArray> number = FProcess.ReadLine(10000);
    bool ok = false;
    if (number)
        number->trimmed().toInt(&ok);
    if (!ok)
        return xsFailed;
    FDisplay = QStringLiteral(":") + QString::fromLatin1(number->trimmed());
    return xsRunning;
}

TXServer::TState TXServer::StartForThisProgram(QSize screen)
{
    const TState state = Start(screen);
    if (state == xsRunning) {
        qputenv("DISPLAY", FDisplay.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return state;
}
