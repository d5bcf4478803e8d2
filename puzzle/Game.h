#pragma once

#include "BoardMode.h"
#include "CellGrid.h"
#include "Random.h"

#include <cstdint>
#include <functional>

class IGameWindow;

// The game: the board, the move rule, the levels, the board mode, the seconds
// count and the flow of one game. The program keeps one for its whole run; the
// window it reports to is fixed, and shows what the game tells it.
class TGame {
public:
    explicit TGame(IGameWindow& window);

    [[nodiscard]] int FieldWidth() const { return FFieldWidth; }
    [[nodiscard]] int FieldHeight() const { return FFieldHeight; }
    // Both sides must lie in 3 … 20; anything else throws std::out_of_range.
    void SetFieldSize(int width, int height);

    // 0 until the first level is chosen.
    [[nodiscard]] int Level() const { return FLevel; }
    // 1 … 10; anything else throws std::out_of_range.
    void SetLevel(int level);

    // 0 clear, 1 set.
    [[nodiscard]] const TCellGrid<std::uint8_t>& Cells() const { return FCells; }

    // bmPlaying before the first game. Setting it tells the window.
    [[nodiscard]] TBoardMode BoardMode() const { return FBoardMode; }
    void SetBoardMode(TBoardMode mode);

    // The seconds count, a signed 32-bit number, 0 at the start of a game.
    // Setting it tells the window, which throws for a count it cannot show
    // (a negative one); the game keeps the count all the same, and the next
    // tick counts on from it.
    [[nodiscard]] std::int32_t Seconds() const { return FSeconds; }
    void SetSeconds(std::int32_t seconds);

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
    int FLevel = 0;
    TBoardMode FBoardMode = bmPlaying;
    std::int32_t FSeconds = 0;
    TCellGrid<std::uint8_t> FCells;
    TRandom FRandom;
    bool FScrambling = false;
};
