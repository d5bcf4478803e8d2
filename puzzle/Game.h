#pragma once

#include "CellGrid.h"
#include "Random.h"

#include <cstdint>
#include <functional>

class IGameWindow;

// Values of the board mode, kept in the timer's Tag.
enum TBoardMode : int {
    bmFrozen = 0,      // solved: clicks on cells do nothing
    bmPlaying = 1,     // moves act and are followed by the win check
    bmScrambling = 2,  // moves act, no win check
};

// The game: the board, the move rule, the levels and the flow of one game.
// The program keeps one for its whole run; the window it reports to is fixed.
class TGame {
public:
    explicit TGame(IGameWindow& window);

    [[nodiscard]] int FieldWidth() const { return FFieldWidth; }
    [[nodiscard]] int FieldHeight() const { return FFieldHeight; }
    // Both sides must lie in 3 … 20; anything else throws std::out_of_range.
    void SetFieldSize(int width, int height);

    [[nodiscard]] std::uint8_t Level() const { return FLevel; }
    // 1 … 10; anything else throws std::out_of_range.
    void SetLevel(int level);

    // 0 clear, 1 set.
    [[nodiscard]] const TCellGrid<std::uint8_t>& Cells() const { return FCells; }
    [[nodiscard]] int BoardMode() const;

    // One move at a cell in play: flips its column and its row, the cell once.
    void MoveAt(int x, int y);
    [[nodiscard]] bool IsSolved() const;
    void ResetBoard();
    void Scramble();

    // The choice of level 1 … 9 from the menu: takes its size, then SetDifficulty.
    void ChooseLevel(int level);
    void SetDifficulty();
    void NewGame1Click();
    void Timer1Timer();
    void CheckWin();
    // Level 2 and its first game, as the program starts.
    void StartUp();

    // Where Scramble takes its seed; the clock unless a test says otherwise.
    std::function<std::uint32_t()> SeedSource = &TRandom::ClockSeed;

private:
    void Flip(int x, int y);
    void RequireInPlay(int x, int y) const;

    IGameWindow& FWindow;
    int FFieldWidth = 0;
    int FFieldHeight = 0;
    std::uint8_t FLevel = 0;
    TCellGrid<std::uint8_t> FCells;
    TRandom FRandom;
    bool FScrambling = false;
};
