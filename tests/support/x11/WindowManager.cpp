#include "WindowManager.h"

#include "Xdotool.h"

#include <QStandardPaths>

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
    return ready && FProcess.Running() ? wmRunning : wmFailed;
}
