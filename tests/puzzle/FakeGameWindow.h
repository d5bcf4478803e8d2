/*
 * Lets game code run and be checked without a real window. Questions such as the screen size or
 * the timer state are answered from public fields, which a test can set beforehand; the counter
 * and timer setters write the same fields, so the game reads back what it last set. A hook runs
 * inside ProcessMessages, where a test can act in the middle of a step of the game.
 */
#pragma once

#include "CellGrid.h"
#include "GameWindow.h"

#include <functional>
#include <string>
#include <vector>

// Records what the game asks of its window. Log holds the calls that shape
// the flow of a game, in order; the rest is kept as plain state to inspect.
class TFakeGameWindow : public IGameWindow {
public:
    int Width = 1024;
    int Height = 768;
    std::vector<std::string> Log;
    std::vector<std::string> Messages;
    std::vector<int> Rankings;
    std::string Counter = "0";
    bool Enabled = false;
    int Tag = 1;
    int LayoutWidth = 0;
    int LayoutHeight = 0;
    // Counts calls, even those that repeat the picture already there, so an unchanged number
    // proves that no cell was drawn.
    int PictureWrites = 0;
    // Back at 0 when the wait cursor was taken off as often as it was put on; below 0 means once
    // too often.
    int CursorDepth = 0;
    TCellGrid<int> Pictures;  // -1 never set, 0 clear, 1 set
    // Eleven entries allow levels 0 to 10; another level makes at throw.
    std::vector<bool> Checked = std::vector<bool>(11, false);
    std::function<void()> OnProcessMessages;

    TFakeGameWindow() { Pictures.fill(-1); }

    [[nodiscard]] int ScreenWidth() const override { return Width; }
    [[nodiscard]] int ScreenHeight() const override { return Height; }
    void ShowMessage(std::string_view text) override
    {
        Messages.emplace_back(text);
        Log.push_back("message");
    }
    void LayoutBoard(int width, int height) override
    {
        LayoutWidth = width;
        LayoutHeight = height;
        Log.push_back("layout " + std::to_string(width) + "x" + std::to_string(height));
    }
    void ProcessMessages() override
    {
        // Logged before the hook, so whatever the hook causes comes later in Log.
        Log.push_back("process");
        if (OnProcessMessages)
            OnProcessMessages();
    }
    void SetWaitCursor(bool on) override
    {
        CursorDepth += on ? 1 : -1;
        Log.push_back(on ? "wait cursor" : "normal cursor");
    }
    [[nodiscard]] std::string CounterValue() const override { return Counter; }
    void SetCounterValue(std::string_view value) override
    {
        Counter = value;
        Log.push_back("counter " + Counter);
    }
    [[nodiscard]] bool TimerEnabled() const override { return Enabled; }
    void SetTimerEnabled(bool enabled) override
    {
        Enabled = enabled;
        Log.push_back(enabled ? "timer on" : "timer off");
    }
    [[nodiscard]] int TimerTag() const override { return Tag; }
    void SetTimerTag(int tag) override
    {
        Tag = tag;
        Log.push_back("mode " + std::to_string(tag));
    }
    void SetCellPicture(int x, int y, bool set) override
    {
        Pictures.at(x, y) = set ? 1 : 0;
        ++PictureWrites;
    }
    void SetLevelChecked(int level, bool checked) override { Checked.at(level) = checked; }
    void RankGame(int seconds) override
    {
        Rankings.push_back(seconds);
        Log.push_back("rank " + std::to_string(seconds));
    }
};
