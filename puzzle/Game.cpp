#include "Game.h"

#include "GameWindow.h"
#include "Levels.h"
#include "ScreenRefusal.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Holds a flag raised for a scope, an exception included.
class TFlagHeld {
public:
    explicit TFlagHeld(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TFlagHeld() { FFlag = false; }
    TFlagHeld(const TFlagHeld&) = delete;
    TFlagHeld& operator=(const TFlagHeld&) = delete;

private:
    bool& FFlag;
};

// Shows the wait cursor for as long as it lives, so that a failing step
// cannot leave the hourglass behind.
class TWaitCursor {
public:
    explicit TWaitCursor(IGameWindow& window) : FWindow(window) { FWindow.SetWaitCursor(true); }
    ~TWaitCursor() { FWindow.SetWaitCursor(false); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    IGameWindow& FWindow;
};

}  // namespace

TGame::TGame(IGameWindow& window, TSeedSource seeds) : FWindow(window), FSeedSource(std::move(seeds))
{
    if (!FSeedSource)
        throw std::invalid_argument("a game needs a source of seeds for its scrambles");
}

void TGame::SetFieldSize(int width, int height)
{
    if (width < MinFieldSide || width > MaxFieldSide || height < MinFieldSide || height > MaxFieldSide)
        throw std::out_of_range("field size " + std::to_string(width) + " x " + std::to_string(height)
                                + " is outside 3 x 3 … 20 x 20");
    FFieldWidth = width;
    FFieldHeight = height;
}

void TGame::SetLevel(int level)
{
    (void)LevelInfo(level);
    FLevel = level;
}

void TGame::SetBoardMode(TBoardMode mode)
{
    FBoardMode = mode;
    FWindow.ShowBoardMode(mode);
}

void TGame::SetSeconds(std::int32_t seconds)
{
    FSeconds = seconds;
    FWindow.ShowSeconds(seconds);
}

bool TGame::InPlay(TCellPos cell) const
{
    return cell.x >= 1 && cell.x <= FFieldWidth && cell.y >= 1 && cell.y <= FFieldHeight;
}

void TGame::RequireInPlay(int x, int y) const
{
    if (!InPlay({x, y}))
        throw std::out_of_range("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is not on the board");
}

void TGame::Flip(int x, int y)
{
    std::uint8_t& cell = FCells.at(x, y);
    cell = cell == 0 ? 1 : 0;
}

void TGame::MoveAt(int x, int y)
{
    if (FBoardMode == bmFrozen)
        return;
    RequireInPlay(x, y);
    for (int r = 1; r <= FFieldHeight; ++r)
        Flip(x, r);
    for (int c = 1; c <= FFieldWidth; ++c)
        Flip(c, y);
    Flip(x, y);

    // Each cell of the cross changed exactly once, so each gets its picture
    // once, after the flips. The scramble's moves are never painted one by
    // one: it shows the whole board when it ends.
    if (!FScrambling) {
        for (int r = 1; r <= FFieldHeight; ++r)
            FWindow.SetCellPicture(x, r, FCells.at(x, r) == 1);
        for (int c = 1; c <= FFieldWidth; ++c)
            if (c != x)
                FWindow.SetCellPicture(c, y, FCells.at(c, y) == 1);
    }

    if (FBoardMode == bmPlaying)
        CheckWin();
}

bool TGame::IsSolved() const
{
    int count = 0;
    for (int x = 1; x <= FFieldWidth; ++x)
        for (int y = 1; y <= FFieldHeight; ++y)
            if (FCells.at(x, y) == 1)
                ++count;
    return count == FFieldWidth * FFieldHeight;
}

void TGame::ResetBoard()
{
    for (int x = 1; x <= FFieldWidth; ++x)
        for (int y = 1; y <= FFieldHeight; ++y) {
            FCells.at(x, y) = 0;
            FWindow.SetCellPicture(x, y, false);
        }
}

// Starting from the all-clear board and making only moves keeps every
// scrambled board solvable: moves commute and each undoes itself, and on
// every size from 3 × 3 to 20 × 20 the all-set board is reachable by moves.
void TGame::Scramble()
{
    FRandom.SetSeed(FSeedSource());
    FScrambling = true;
    const int moves = 2 * FFieldWidth * FFieldHeight;
    for (int i = 0; i < moves; ++i) {
        const int x = static_cast<int>(FRandom.Random(static_cast<std::uint32_t>(FFieldWidth))) + 1;
        const int y = static_cast<int>(FRandom.Random(static_cast<std::uint32_t>(FFieldHeight))) + 1;
        MoveAt(x, y);
    }
    FScrambling = false;
    for (int x = 1; x <= FFieldWidth; ++x)
        for (int y = 1; y <= FFieldHeight; ++y)
            FWindow.SetCellPicture(x, y, FCells.at(x, y) == 1);
}

void TGame::ChooseLevel(int level)
{
    const TLevelInfo& info = LevelInfo(level);
    if (level == CustomLevel && FFieldWidth == 0)
        throw std::logic_error("the custom level has no size until one is chosen");
    SetLevel(level);
    if (level != CustomLevel)
        SetFieldSize(info.Columns, info.Rows);
    SetDifficulty();
}

void TGame::ChooseCustomSize(int width, int height)
{
    SetFieldSize(width, height);
}

void TGame::SetDifficulty()
{
    FWindow.MarkLevel(FLevel);
    NewGame1Click();
}

void TGame::NewGame1Click()
{
    const TWaitCursor waitCursor(FWindow);
    if (NewGameRefuses(FWindow.ScreenSize(), FFieldWidth, FFieldHeight)) {
        FWindow.ShowNotice(ScreenRefusalText);
    } else {
        SetBoardMode(bmScrambling);
        FWindow.SetTimerEnabled(false);
        FWindow.LayoutBoard(FFieldWidth, FFieldHeight);
        FBoardWidth = FFieldWidth;
        FBoardHeight = FFieldHeight;
        FCursorCell = {std::min(FCursorCell.x, FBoardWidth), std::min(FCursorCell.y, FBoardHeight)};
        FWindow.ShowCellCursor(FCursorShown ? std::optional(FCursorCell) : std::nullopt);
        ResetBoard();
        Scramble();
    }
    // Clicks handled here act as moves, but the count is reset only after
    // them, so a tick handled here never carries into the new game. A new
    // game asked for meanwhile runs at once, inside; only the outer one lets
    // events through, so the nesting stays one deep however fast they come.
    if (!FProcessingMessages) {
        const TFlagHeld processing(FProcessingMessages);
        FWindow.ProcessMessages();
    }
    SetSeconds(0);
    FWindow.SetTimerEnabled(true);
    SetBoardMode(bmPlaying);
}

void TGame::Timer1Timer()
{
    // 68 years of play would overflow the count: it stops at the largest value.
    SetSeconds(FSeconds < std::numeric_limits<std::int32_t>::max() ? FSeconds + 1 : FSeconds);
}

void TGame::ShowCellCursor()
{
    FCursorShown = true;
    FWindow.ShowCellCursor(FCursorCell);
}

void TGame::MoveCellCursor(int dx, int dy)
{
    if (FBoardWidth < 1 || FBoardHeight < 1)
        return;
    if (FCursorShown)
        FCursorCell = {std::clamp(FCursorCell.x + dx, 1, FBoardWidth), std::clamp(FCursorCell.y + dy, 1, FBoardHeight)};
    ShowCellCursor();
}

void TGame::MoveAtCellCursor()
{
    if (!FCursorShown)
        ShowCellCursor();
    else if (InPlay(FCursorCell))
        MoveAt(FCursorCell.x, FCursorCell.y);
}

void TGame::HideCellCursor()
{
    if (!FCursorShown)
        return;
    FCursorShown = false;
    FWindow.ShowCellCursor(std::nullopt);
}

void TGame::CheckWin()
{
    if (!IsSolved())
        return;
    FWindow.SetTimerEnabled(false);
    SetBoardMode(bmFrozen);
    if (FLevel < 1 || FLevel > HallLevelCount)
        return;
    FWindow.RankGame(FLevel, FSeconds);
}

void TGame::StartUp()
{
    ChooseLevel(2);
}
