#pragma once

#include "ChildProcess.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

// The seed the built game's boards start from in the tests (MARVOLET_SEED).
inline constexpr std::uint32_t GameProcessSeed = 20261224u;

// The built game, started in a working folder of its own with some variables
// of the environment set; its error output goes to the test's. Its boards come
// from GameProcessSeed unless the variables give MARVOLET_SEED, and a failed
// test tells the seed, so that its boards can be played again.
class TGameProcess : public TChildProcess {
public:
    TGameProcess(const QString& program, const QString& folder, const QList<std::pair<QString, QString>>& variables);
    ~TGameProcess();
    TGameProcess(const TGameProcess&) = delete;
    TGameProcess& operator=(const TGameProcess&) = delete;

    [[nodiscard]] bool Started() const { return FStarted; }

private:
    QString FSeed;
    bool FStarted = false;
};
