#pragma once

#include "LockWait.h"

#include <chrono>
#include <functional>

// A wait for a lock that the test drives: its clock moves only by the pauses
// asked for, so a wait of any patience takes no wall time and reads no real
// clock, and the test can act at any pause.
class TDrivenWait final : public TLockWait {
public:
    TDrivenWait() = default;
    // Each pause also runs the program's windows' wait, briefly, so that
    // what the windows do during a wait shows; the patience still passes by
    // this clock.
    explicit TDrivenWait(TLockWait& windows) : FWindows(&windows) {}

    // Runs at each pause with its number, counted from 1 over every wait;
    // false ends the wait as the end of the session does.
    std::function<bool(int pause)> OnPause;

    [[nodiscard]] int Waits() const { return FWaits; }
    [[nodiscard]] bool Waiting() const { return FWaiting; }
    // The time the waits have let pass, all told.
    [[nodiscard]] std::chrono::milliseconds Waited() const { return FWaited; }

    TClock::time_point Now() override { return TClock::time_point() + FWaited; }
    void Begin() override
    {
        ++FWaits;
        FWaiting = true;
        if (FWindows)
            FWindows->Begin();
    }
    void End() override
    {
        if (FWindows)
            FWindows->End();
        FWaiting = false;
    }
    bool Pause(std::chrono::milliseconds interval) override
    {
        FWaited += interval;
        ++FPauses;
        if (FWindows && !FWindows->Pause(std::chrono::milliseconds(1)))
            return false;
        return !OnPause || OnPause(FPauses);
    }

private:
    TLockWait* FWindows = nullptr;
    int FWaits = 0;
    int FPauses = 0;
    bool FWaiting = false;
    std::chrono::milliseconds FWaited{0};
};
