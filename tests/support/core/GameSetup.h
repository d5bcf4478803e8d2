#pragma once

#include "BoardMode.h"
#include "CellGrid.h"
#include "Random.h"

#include <cstdint>
#include <vector>

class TGame;

// The seed the tests' games start from unless a test asks for another.
inline constexpr std::uint32_t TestSeed = 20261224u;

// A source that hands the games first, first + 1, … in turn, so that every
// board of a run comes again in the next. When the test fails, the seeds it
// gave are told in the test's log.
[[nodiscard]] TSeedSource ReplayableSeeds(std::uint32_t first = TestSeed);

// The tests' and the benchmarks' one way past the game's commands: positions
// the player could reach, set up directly.
class TGameTestDoor {
public:
    // The level alone: no size from the table, no check mark, no new game.
    static void SetLevel(TGame& game, int level);
    static void SetBoardMode(TGame& game, TBoardMode mode);
    // A count the game could have reached; a negative one throws
    // std::invalid_argument.
    static void SetSeconds(TGame& game, std::int32_t seconds);
    // Every scramble from now on starts from this seed instead of the clock.
    static void FixSeed(TGame& game, std::uint32_t seed);
    // Every cell in play cleared, and shown so.
    static void ResetBoard(TGame& game);
};

// Clears the board and makes the moves as the scramble does, none followed by
// the win check, then leaves the game in the mode after.
void SetUpBoard(TGame& game, const std::vector<TCellPos>& moves = {}, TBoardMode after = bmPlaying);

// A board in play that the move at cell solves, on the game's board of any
// size. False when the solver finds no way from a cleared board to a solved
// one, which would leave the test without the board it asked for.
[[nodiscard]] bool SetOneMoveFromSolved(TGame& game, TCellPos cell);
