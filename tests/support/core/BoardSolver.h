#pragma once

#include "CellGrid.h"
#include "Game.h"

#include <cstdint>
#include <optional>
#include <vector>

// The cells to press, each once, that set every cell of the width × height
// board; none when no presses can. The move rule is linear over GF(2): one
// unknown per cell (pressed or not), one equation per cell (flipped an odd
// number of times exactly when it is clear now).
[[nodiscard]] std::optional<std::vector<TCellPos>> SolveBoard(const TCellGrid<std::uint8_t>& cells, int width,
                                                              int height);

[[nodiscard]] inline std::optional<std::vector<TCellPos>> SolveBoard(const TGame& game)
{
    return SolveBoard(game.Cells(), game.FieldWidth(), game.FieldHeight());
}
