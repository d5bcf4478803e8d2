#pragma once

#include "ChildProcess.h"

#include <QList>
#include <QProcess>
#include <QString>

#include <utility>

// The built game, started in a working folder of its own with some variables
// of the environment set; its error output goes to the test's.
class TGameProcess : public TChildProcess {
public:
    TGameProcess(const QString& program, const QString& folder, const QList<std::pair<QString, QString>>& variables);

    [[nodiscard]] bool Started() const { return FStarted; }

    // For the tests that read the game's status off the Qt process; the calls
    // of TChildProcess do the same.
    QProcess& Process;

private:
    bool FStarted = false;
};
