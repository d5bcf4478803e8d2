#pragma once

#include "BoardMode.h"
#include "CellGrid.h"
#include "Random.h"

#include <cstdint>

class IGameWindow;
class TGameTestDoor;

// The game: the board, the move rule, the levels, the board mode, the seconds
// count and the flow of one game. The program keeps one for its whole run; the
// window it reports to is fixed, and shows what the game tells it. Its public
// side is the player's commands and what the window reads; tests set a
// position up through TGameTestDoor.
class TGame {
public:
    // Every scramble seeds the generator afresh from seeds; an empty source
    // throws std::invalid_argument.
    TGame(IGameWindow& window, TSeedSource seeds);

    // Level 2 and its first game, as the program starts.
    void StartUp();
    // Levels 1 … 9 take their size from the level table; the custom level
    // plays the size chosen last. Either way the check mark moves and a new
    // game starts. Any other level throws std::out_of_range.
    void ChooseLevel(int level);
    // The size the field size dialog accepted, for the custom level to play.
    // Both sides must lie in 3 … 20; anything else throws std::out_of_range.
    void ChooseCustomSize(int width, int height);
    void NewGame1Click();
    // One move at a cell in play: flips its column and its row, the cell once.
    void MoveAt(int x, int y);
    void Timer1Timer();

    // The keyboard's cell cursor. While it is hidden the first cursor command
    // only shows it, where it was; once shown, it moves within the board last
    // laid out, and the move at it is the move at its cell when that cell is
    // in play. A mouse click on the board hides it. It starts hidden on (1, 1).
    void MoveCellCursor(int dx, int dy);
    void MoveAtCellCursor();
    void HideCellCursor();

    [[nodiscard]] int FieldWidth() const { return FFieldWidth; }
    [[nodiscard]] int FieldHeight() const { return FFieldHeight; }
    // 0 until the first level is chosen.
    [[nodiscard]] int Level() const { return FLevel; }
    // 0 clear, 1 set.
    [[nodiscard]] const TCellGrid<std::uint8_t>& Cells() const { return FCells; }
    // bmPlaying before the first game.
    [[nodiscard]] TBoardMode BoardMode() const { return FBoardMode; }
    // Whole seconds since the game began: never negative, and the count stops
    // at the largest signed 32-bit value.
    [[nodiscard]] std::int32_t Seconds() const { return FSeconds; }
    [[nodiscard]] bool IsSolved() const;
    // Where the cell cursor is, shown or hidden.
    [[nodiscard]] TCellPos CellCursor() const { return FCursorCell; }
    [[nodiscard]] bool CellCursorShown() const { return FCursorShown; }

private:
    friend class TGameTestDoor;

    void SetLevel(int level);
    void SetFieldSize(int width, int height);
    void SetBoardMode(TBoardMode mode);
    void SetSeconds(std::int32_t seconds);
    void SetDifficulty();
    void ResetBoard();
    void Scramble();
    void CheckWin();
    void Flip(int x, int y);
    void RequireInPlay(int x, int y) const;
    [[nodiscard]] bool InPlay(TCellPos cell) const;
    void ShowCellCursor();

    IGameWindow& FWindow;
    int FFieldWidth = 0;
    int FFieldHeight = 0;
    int FLevel = 0;
    TBoardMode FBoardMode = bmPlaying;
    std::int32_t FSeconds = 0;
    TCellGrid<std::uint8_t> FCells;
    TRandom FRandom;
    TSeedSource FSeedSource;
    bool FScrambling = false;
    bool FProcessingMessages = false;
    // The board the window shows: a refused new game lays none out, so it
    // can be smaller or larger than the field.
    int FBoardWidth = 0;
    int FBoardHeight = 0;
    TCellPos FCursorCell{1, 1};
    bool FCursorShown = false;
};
