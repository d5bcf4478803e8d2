/*
 * Brings a game straight to a chosen position. SetUpBoard replays moves on a cleared board through
 * TGameTestDoor, and SetOneMoveFromSolved feeds it the solver's moves plus one.
 */
#include "GameSetup.h"

#include "BoardSolver.h"
#include "Game.h"

#include <optional>
#include <stdexcept>
#include <string>

void TGameTestDoor::SetLevel(TGame& game, int level)
{
    game.SetLevel(level);
}

void TGameTestDoor::SetBoardMode(TGame& game, TBoardMode mode)
{
    game.SetBoardMode(mode);
}

void TGameTestDoor::SetSeconds(TGame& game, std::int32_t seconds)
{
    if (seconds < 0)
        throw std::invalid_argument("no game runs for " + std::to_string(seconds) + " seconds");
    game.SetSeconds(seconds);
}

void TGameTestDoor::FixSeed(TGame& game, std::uint32_t seed)
{
    // The lambda keeps its own copy of seed, so it stays valid after this call returns.
    game.FSeedSource = [seed] { return seed; };
}

void TGameTestDoor::ResetBoard(TGame& game)
{
    game.ResetBoard();
}

void SetUpBoard(TGame& game, const std::vector<TCellPos>& moves, TBoardMode after)
{
    TGameTestDoor::SetBoardMode(game, bmScrambling);
    TGameTestDoor::ResetBoard(game);
    for (const TCellPos& cell : moves)
        game.MoveAt(cell.x, cell.y);
    TGameTestDoor::SetBoardMode(game, after);
}

bool SetOneMoveFromSolved(TGame& game, TCellPos cell)
{
    // The solver works from the board as it stands, so it must be cleared first.
    SetUpBoard(game);
    std::optional<std::vector<TCellPos>> moves = SolveBoard(game);
    if (!moves)
        return false;
    // A cell already in the solution is pressed twice, which undoes it.
    moves->push_back(cell);
    // Starts from a cleared board again; pressing cell once more cancels the extra press.
    SetUpBoard(game, *moves);
    return true;
}
