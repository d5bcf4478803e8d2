#pragma once

#include <chrono>

// How a wait for another program's lock passes. The hall of fame only tries
// the lock again between pauses; the program tells the time and decides what
// goes on meanwhile (its windows paint, the busy cursor shows), so the core
// runs no event loop and a test can drive a wait without a clock.
class TLockWait {
public:
    using TClock = std::chrono::steady_clock;

    virtual ~TLockWait() = default;

    [[nodiscard]] virtual TClock::time_point Now() = 0;
    // A wait begins: the first try found the lock taken. End follows,
    // whatever the wait's outcome.
    virtual void Begin() = 0;
    virtual void End() = 0;
    // Lets about interval pass before the next try; false when the program
    // was asked to end meanwhile, which ends the wait.
    [[nodiscard]] virtual bool Pause(std::chrono::milliseconds interval) = 0;
};

// Sleeps between tries by the steady clock: the wait of a program without
// windows.
[[nodiscard]] TLockWait& SleepingWait();
