#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

// Side limits of every board the game can play.
inline constexpr int MinFieldSide = 3;
inline constexpr int MaxFieldSide = 20;

struct TCellPos {
    int x = 0;
    int y = 0;
    friend bool operator==(const TCellPos&, const TCellPos&) = default;
};

// A fixed 20 × 20 grid indexed [x][y] from 1, the cells of one column lying
// next to each other. Cells outside the current field keep whatever a larger
// board left in them; nobody reads them.
template <typename T>
class TCellGrid {
public:
    // The only way into the grid: every read and write of a cell passes this
    // bounds check, so no caller can reach outside the 20 × 20 cells.
    [[nodiscard]] T& at(int x, int y) { return FItems[index(x, y)]; }
    [[nodiscard]] const T& at(int x, int y) const { return FItems[index(x, y)]; }

    void fill(const T& value) { FItems.fill(value); }

private:
    static std::size_t index(int x, int y)
    {
        if (x < 1 || x > MaxFieldSide || y < 1 || y > MaxFieldSide)
            throw std::out_of_range("cell (" + std::to_string(x) + ", " + std::to_string(y)
                                    + ") is outside the 20 x 20 grid");
        return static_cast<std::size_t>(x - 1) * MaxFieldSide + static_cast<std::size_t>(y - 1);
    }

    std::array<T, MaxFieldSide * MaxFieldSide> FItems{};
};

// Scans columns 1 … width and within each rows 1 … height for the item, as a
// click handler looks up which cell button was pressed.
template <typename T>
[[nodiscard]] std::optional<TCellPos> FindCell(const TCellGrid<T>& grid, const std::type_identity_t<T>& item, int width,
                                               int height)
{
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y)
            if (grid.at(x, y) == item)
                return TCellPos{x, y};
    return std::nullopt;
}
