/*
 * Steps a 32-bit seed and scales it to a range; the clock can supply the first seed.
 */
#include "Random.h"

#include <chrono>

std::uint32_t TRandom::Random(std::uint32_t n)
{
    // Unsigned arithmetic wraps modulo 2^32. From seed 1 the step gives 134775814, and Random(100)
    // returns 3; n = 0 returns 0.
    FSeed = FSeed * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(FSeed) * n) >> 32);
}

std::uint32_t TRandom::ClockSeed()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}
