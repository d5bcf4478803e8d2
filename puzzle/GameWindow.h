#pragma once

#include <string>
#include <string_view>

// What the game needs from the window that shows it. The main window
// implements it; tests implement it with a fake that records what happened.
class IGameWindow {
public:
    virtual ~IGameWindow() = default;

    [[nodiscard]] virtual int ScreenWidth() const = 0;
    [[nodiscard]] virtual int ScreenHeight() const = 0;

    // A message box with one OK button, captioned with the application title.
    virtual void ShowMessage(std::string_view text) = 0;

    // Sizes and places the window for the board and shows exactly its
    // width × height cell buttons.
    virtual void LayoutBoard(int width, int height) = 0;

    // Lets the user interface handle the events that are waiting.
    virtual void ProcessMessages() = 0;

    virtual void SetWaitCursor(bool on) = 0;

    // The seconds count lives in the counter as decimal text.
    [[nodiscard]] virtual std::string CounterValue() const = 0;
    virtual void SetCounterValue(std::string_view value) = 0;

    // The one-second timer. Enabling a running timer keeps its rhythm.
    [[nodiscard]] virtual bool TimerEnabled() const = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;
    // The timer's Tag, which carries the board mode.
    [[nodiscard]] virtual int TimerTag() const = 0;
    virtual void SetTimerTag(int tag) = 0;

    // Shows the set (green X) or clear (red O) picture on cell (x, y).
    virtual void SetCellPicture(int x, int y, bool set) = 0;

    virtual void SetLevelChecked(int level, bool checked) = 0;

    // A ranked level was solved in this many seconds.
    virtual void RankGame(int seconds) = 0;
};
