#pragma once

#include <QProcess>
#include <QString>

// openbox managing the windows of one X server, for the life of the object,
// with a configuration of the tests' own: what it binds does not depend on
// the machine's or the user's settings.
class TWindowManager {
public:
    enum TState { wmNotInstalled, wmFailed, wmRunning };

    TWindowManager() = default;
    ~TWindowManager();
    TWindowManager(const TWindowManager&) = delete;
    TWindowManager& operator=(const TWindowManager&) = delete;

    TState Start(const QString& display);

private:
    QProcess FProcess;
};
