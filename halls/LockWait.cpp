/*
 * Provides one shared wait that blocks the calling thread during each pause and never reports a
 * request to end the program.
 */
#include "LockWait.h"

#include <thread>

namespace {

class TSleepingWait final : public TLockWait {
public:
    TClock::time_point Now() override { return TClock::now(); }
    void Begin() override {}
    void End() override {}
    bool Pause(std::chrono::milliseconds interval) override
    {
        std::this_thread::sleep_for(interval);
        return true;
    }
};

}  // namespace

TLockWait& SleepingWait()
{
    static TSleepingWait wait;
    return wait;
}
