/*
 * Stands in for the real window so that a test can run the game and read back what it was told.
 * Screen is the answer the test gives the game; the other overrides turn calls into state. Cell
 * pictures, the cell cursor and the marked level stay out of Log, so a sequence can be compared
 * without an entry for every cell drawn.
 */
#pragma once

#include "CellGrid.h"
#include "GameWindow.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Records what the game tells its window. Log holds the calls that shape the
// flow of a game, in order; the rest is kept as plain state to inspect.
class TFakeGameWindow : public IGameWindow {
public:
    TScreenSize Screen{1024, 768};
    std::vector<std::string> Log;
    std::vector<std::string> Messages;
    std::vector<std::pair<int, std::int32_t>> Rankings;  // level, seconds
    std::int32_t ShownSeconds = 0;
    TBoardMode ShownMode = bmPlaying;
    bool Enabled = false;
    int LayoutWidth = 0;
    int LayoutHeight = 0;
    int PictureWrites = 0;
    // Back at 0 once the calls balance: on, on, off leaves 1.
    int CursorDepth = 0;
    int MarkedLevel = 0;
    TCellGrid<int> Pictures;             // -1 never set, 0 clear, 1 set
    std::optional<TCellPos> CellCursor;  // where the ring is shown, if anywhere
    int CellCursorShows = 0;
    std::function<void()> OnProcessMessages;

    // Filling with -1 keeps a cell that was never drawn apart from one drawn clear.
    TFakeGameWindow() { Pictures.fill(-1); }

    [[nodiscard]] TScreenSize ScreenSize() const override { return Screen; }
    void ShowNotice(std::string_view text) override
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
        Log.push_back("process");
        // Runs after "process" is logged, so entries the callback causes follow it. The check
        // matters because calling an empty std::function throws.
        if (OnProcessMessages)
            OnProcessMessages();
    }
    void SetWaitCursor(bool on) override
    {
        CursorDepth += on ? 1 : -1;
        Log.push_back(on ? "wait cursor" : "normal cursor");
    }
    void ShowSeconds(std::int32_t seconds) override
    {
        ShownSeconds = seconds;
        Log.push_back("counter " + std::to_string(seconds));
    }
    void SetTimerEnabled(bool enabled) override
    {
        Enabled = enabled;
        Log.push_back(enabled ? "timer on" : "timer off");
    }
    void ShowBoardMode(TBoardMode mode) override
    {
        ShownMode = mode;
        // Logged as the enumerator's number, so reordering TBoardMode changes the text tests
        // compare.
        Log.push_back("mode " + std::to_string(int(mode)));
    }
    void SetCellPicture(int x, int y, bool set) override
    {
        Pictures.at(x, y) = set ? 1 : 0;
        ++PictureWrites;
    }
    void ShowCellCursor(std::optional<TCellPos> cell) override
    {
        CellCursor = cell;
        // Hiding the ring is not counted: show, hide, show gives 2.
        if (cell)
            ++CellCursorShows;
    }
    void MarkLevel(int level) override { MarkedLevel = level; }
    void RankGame(int level, std::int32_t seconds) override
    {
        Rankings.emplace_back(level, seconds);
        Log.push_back("rank " + std::to_string(seconds));
    }
};
