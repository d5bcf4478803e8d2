#pragma once

#include "LockWait.h"

// The wait of a program with windows: between two tries the message loop
// runs without user input, so that the windows keep painting and the end of
// the session is heard, and the busy cursor shows for the whole wait. A
// click can't start a second change inside this one: the input waits.
class TWindowWait final : public TLockWait {
public:
    [[nodiscard]] TClock::time_point Now() override;
    void Begin() override;
    void End() override;
    [[nodiscard]] bool Pause(std::chrono::milliseconds interval) override;
};
