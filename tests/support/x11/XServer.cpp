#include "XServer.h"

#include <QElapsedTimer>
#include <QStandardPaths>

#include <csignal>

#include <sys/prctl.h>

void EndWithParent(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(1000);
}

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
    FProcess.setProgram(program);
    FProcess.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                           QStringLiteral("-screen"),
                           QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    FProcess.setProcessChannelMode(QProcess::SeparateChannels);
    FProcess.setStandardErrorFile(QProcess::nullDevice());
    EndWithParent(FProcess);
    FProcess.start();
    if (!FProcess.waitForStarted(5000))
        return xsFailed;
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains('\n') && clock.elapsed() < 10000 && FProcess.state() == QProcess::Running) {
        FProcess.waitForReadyRead(100);
        out += FProcess.readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok)
        return xsFailed;
    FDisplay = QStringLiteral(":%1").arg(number);
    return xsRunning;
}

TXServer::~TXServer()
{
    Stop(FProcess);
}
