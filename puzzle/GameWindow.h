#pragma once

#include "BoardMode.h"
#include "CellGrid.h"
#include "ScreenRefusal.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What the game tells the window that shows it, and the one thing it asks of
// it: the size of the screen the window is on. The game keeps its own state;
// the window shows it and never hands it back. The main window implements
// it; tests implement it with a fake that records what happened.
class IGameWindow {
public:
    virtual ~IGameWindow() = default;

    [[nodiscard]] virtual TScreenSize ScreenSize() const = 0;

    // A message box with one OK button, captioned with the application title;
    // the text is English, marked in GameNoticeContext.
    virtual void ShowNotice(std::string_view text) = 0;

    // Sizes and places the window for the board and shows exactly its
    // width × height cell buttons.
    virtual void LayoutBoard(int width, int height) = 0;

    // Lets the user interface handle the events that are waiting.
    virtual void ProcessMessages() = 0;

    virtual void SetWaitCursor(bool on) = 0;

    // The seconds count, never negative, shown as decimal digits.
    virtual void ShowSeconds(std::int32_t seconds) = 0;

    // Runs or stops the one-second timer. Running a running timer keeps its rhythm.
    virtual void SetTimerEnabled(bool enabled) = 0;

    virtual void ShowBoardMode(TBoardMode mode) = 0;

    // Shows the set (green X) or clear (red O) picture on cell (x, y).
    virtual void SetCellPicture(int x, int y, bool set) = 0;

    // Puts the keyboard's cell cursor over the cell, above its button, or
    // hides it when there is none. Told again for every key that places it,
    // even where it was, so that a screen reader can tell the cell again.
    virtual void ShowCellCursor(std::optional<TCellPos> cell) = 0;

    // Puts the check mark on the item of level 1 … 10 and takes it off the others.
    virtual void MarkLevel(int level) = 0;

    // A ranked level 1 … 9 was solved in this many seconds.
    virtual void RankGame(int level, std::int32_t seconds) = 0;
};
