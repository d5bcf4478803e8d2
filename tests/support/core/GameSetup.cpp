#include "GameSetup.h"

#include "BoardSolver.h"
#include "Game.h"

#include <optional>

void SetUpBoard(TGame& game, const std::vector<TCellPos>& moves, TBoardMode after)
{
    game.SetBoardMode(bmScrambling);
    game.ResetBoard();
    for (const TCellPos& cell : moves)
        game.MoveAt(cell.x, cell.y);
    game.SetBoardMode(after);
}

bool SetOneMoveFromSolved(TGame& game, TCellPos cell)
{
    SetUpBoard(game);
    std::optional<std::vector<TCellPos>> moves = SolveBoard(game);
    if (!moves)
        return false;
    // A cell already in the solution is pressed twice, which undoes it.
    moves->push_back(cell);
    SetUpBoard(game, *moves);
    return true;
}
