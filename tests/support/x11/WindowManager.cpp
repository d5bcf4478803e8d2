#include "WindowManager.h"

#include "XServer.h"
#include "Xdotool.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

TWindowManager::TState TWindowManager::Start(const QString& display)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty())
        return wmNotInstalled;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("HOME"), FHome.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), FHome.filePath(QStringLiteral("cache")));
    FProcess.setProcessEnvironment(environment);
    FProcess.setProgram(program);
    FProcess.setArguments({QStringLiteral("--sm-disable"), QStringLiteral("--config-file"),
                           QStringLiteral(OPENBOX_CONFIG)});
    FProcess.setStandardOutputFile(QProcess::nullDevice());
    FProcess.setStandardErrorFile(QProcess::nullDevice());
    EndWithParent(FProcess);
    FProcess.start();
    if (!FProcess.waitForStarted(5000))
        return wmFailed;
    // openbox announces the desktops it manages once it has set up.
    QElapsedTimer clock;
    clock.start();
    while (Xdotool({QStringLiteral("get_num_desktops")}, display).ExitCode != 0) {
        if (clock.elapsed() > 10000 || FProcess.state() != QProcess::Running)
            return wmFailed;
        QThread::msleep(20);
    }
    return wmRunning;
}

TWindowManager::~TWindowManager()
{
    Stop(FProcess);
}
