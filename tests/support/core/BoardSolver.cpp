#include "BoardSolver.h"

#include <bitset>
#include <cstddef>
#include <utility>

namespace {

constexpr std::size_t MaxCells = MaxFieldSide * MaxFieldSide;

// One equation: the cells whose presses flip this cell, and in the last bit
// whether it must be flipped.
using TEquation = std::bitset<MaxCells + 1>;

}  // namespace

std::optional<std::vector<TCellPos>> SolveBoard(const TCellGrid<std::uint8_t>& cells, int width, int height)
{
    const auto n = static_cast<std::size_t>(width * height);
    const auto unknown = [height](int x, int y) { return static_cast<std::size_t>((x - 1) * height + (y - 1)); };

    std::vector<TEquation> rows(n);
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            TEquation& row = rows[unknown(x, y)];
            for (int c = 1; c <= width; ++c)
                row.set(unknown(c, y));
            for (int r = 1; r <= height; ++r)
                row.set(unknown(x, r));
            row.set(MaxCells, cells.at(x, y) == 0);
        }

    // Gauss–Jordan: each pivot column ends up in exactly one row.
    std::vector<std::optional<std::size_t>> pivotRow(n);
    std::size_t rank = 0;
    for (std::size_t column = 0; column < n && rank < n; ++column) {
        std::size_t found = rank;
        while (found < n && !rows[found].test(column))
            ++found;
        if (found == n)
            continue;
        std::swap(rows[found], rows[rank]);
        for (std::size_t r = 0; r < n; ++r)
            if (r != rank && rows[r].test(column))
                rows[r] ^= rows[rank];
        pivotRow[column] = rank++;
    }
    // A row left with no unknowns but a flip to make has no solution.
    for (std::size_t r = rank; r < n; ++r)
        if (rows[r].test(MaxCells))
            return std::nullopt;

    // Free unknowns stay unpressed.
    std::vector<TCellPos> presses;
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y)
            if (const auto row = pivotRow[unknown(x, y)]; row && rows[*row].test(MaxCells))
                presses.push_back({x, y});
    return presses;
}
