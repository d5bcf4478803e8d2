#pragma once

#include "ChildProcess.h"

#include <QList>
#include <QString>

#include <utility>

// The built game, started in a working folder of its own with some variables
// of the environment set; its error output goes to the test's.
class TGameProcess : public TChildProcess {
public:
    TGameProcess(const QString& program, const QString& folder, const QList<std::pair<QString, QString>>& variables);

    [[nodiscard]] bool Started() const { return FStarted; }

private:
    bool FStarted = false;
};
