#pragma once

#include "ChildProcess.h"

#include <QString>
#include <QTemporaryDir>

// openbox managing the windows of one X server, for the life of the object,
// with a configuration of the tests' own: what it binds does not depend on
// the machine's or the user's settings, and a home of its own for what it
// keeps between runs.
class TWindowManager {
public:
    enum TState { wmNotInstalled, wmFailed, wmRunning };

    TWindowManager() = default;
    TWindowManager(const TWindowManager&) = delete;
    TWindowManager& operator=(const TWindowManager&) = delete;

    TState Start(const QString& display);

private:
    QTemporaryDir FHome;
    TChildProcess FProcess;
};
