/*
 * Steps a 32-bit seed and scales the result into a range, and derives seeds from the time of day.
 */
#include "Random.h"

std::uint32_t TRandom::Random(std::uint32_t n)
{
    // Unsigned overflow wraps, which keeps the sequence modulo 2^32.
    FSeed = FSeed * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(FSeed) * n) >> 32);
}

std::uint32_t TRandom::ClockSeed()
{
    return SeedAt(std::chrono::system_clock::now());
}

std::uint32_t TRandom::SeedAt(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    const auto sinceMidnight = time - floor<days>(time);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}
