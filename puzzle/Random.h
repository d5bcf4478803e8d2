#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// The game's 32-bit linear congruential generator. Its sequence is part of
// the game: the same seed always scrambles the same board.
class TRandom {
public:
    void SetSeed(std::uint32_t seed) { FSeed = seed; }
    [[nodiscard]] std::uint32_t Seed() const { return FSeed; }

    // A uniform integer 0 … n − 1: the high half of the 64-bit product of the
    // stepped seed and n.
    [[nodiscard]] std::uint32_t Random(std::uint32_t n);

    // Milliseconds since midnight, UTC, of the current time: the seed the game
    // uses when it is not told one.
    [[nodiscard]] static std::uint32_t ClockSeed();
    // The same of any time.
    [[nodiscard]] static std::uint32_t SeedAt(std::chrono::system_clock::time_point time);

private:
    std::uint32_t FSeed = 0;
};

// Where each game's scramble takes its seed: the clock for the player
// (TRandom::ClockSeed), a fixed sequence for a run that must be replayed.
using TSeedSource = std::function<std::uint32_t()>;
