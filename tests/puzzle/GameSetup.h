#pragma once

#include "BoardMode.h"
#include "CellGrid.h"
#include "Game.h"

#include <initializer_list>

// Boards set up through the game itself, whatever window shows it.

// Clears the board and makes the moves as the scramble does, none followed
// by the win check, then leaves the game in the mode after.
inline void SetUpBoard(TGame& game, std::initializer_list<TCellPos> moves, TBoardMode after = bmPlaying)
{
    game.SetBoardMode(bmScrambling);
    game.ResetBoard();
    for (const TCellPos& cell : moves)
        game.MoveAt(cell.x, cell.y);
    game.SetBoardMode(after);
}

// A 3 × 3 board one move from solved: pressing all nine cells sets every
// cell, so pressing eight of them leaves (3, 3) as the winning move.
inline void PrepareOneMoveFromWin(TGame& game)
{
    SetUpBoard(game, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}});
}
