#pragma once

#include "BoardMode.h"
#include "CellGrid.h"

#include <vector>

class TGame;

// Boards set up through the game itself, whatever window shows it.

// Clears the board and makes the moves as the scramble does, none followed by
// the win check, then leaves the game in the mode after.
void SetUpBoard(TGame& game, const std::vector<TCellPos>& moves = {}, TBoardMode after = bmPlaying);

// A board in play that the move at cell solves, on the game's board of any
// size. False when the solver finds no way from a cleared board to a solved
// one, which would leave the test without the board it asked for.
[[nodiscard]] bool SetOneMoveFromSolved(TGame& game, TCellPos cell);
