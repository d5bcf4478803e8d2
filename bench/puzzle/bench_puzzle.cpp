#include "Game.h"
#include "GameWindow.h"

#include "GameSetup.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// A window that does nothing, so that only the game's own work is measured.
class TNullWindow : public IGameWindow {
public:
    [[nodiscard]] TScreenSize ScreenSize() const override { return {1024, 768}; }
    void ShowNotice(std::string_view) override {}
    void LayoutBoard(int, int) override {}
    void ProcessMessages() override {}
    void SetWaitCursor(bool) override {}
    void ShowSeconds(std::int32_t) override {}
    void SetTimerEnabled(bool) override {}
    void ShowBoardMode(TBoardMode) override {}
    void SetCellPicture(int, int, bool set) override { benchmark::DoNotOptimize(set); }
    void ShowCellCursor(std::optional<TCellPos>) override {}
    void MarkLevel(int) override {}
    void RankGame(int, std::int32_t) override {}
};

void BM_MoveAt20x20(benchmark::State& state)
{
    TNullWindow window;  // playing: each move is followed by the win check
    TGame game(window, [] { return 4711u; });
    game.ChooseCustomSize(20, 20);
    SetUpBoard(game);
    int i = 0;
    for (auto _ : state) {
        game.MoveAt(i % 20 + 1, (i / 20) % 20 + 1);
        // Each run of 400 moves presses every cell once, which sets every cell
        // of the all-clear board and freezes it; playing again, every move is
        // measured with its win check.
        if (game.BoardMode() == bmFrozen)
            TGameTestDoor::SetBoardMode(game, bmPlaying);
        ++i;
    }
}
BENCHMARK(BM_MoveAt20x20);

// The scramble as a new game runs it: the board reset, scrambled and shown
// to a window that does nothing.
void BM_Scramble20x20(benchmark::State& state)
{
    TNullWindow window;
    // Every run scrambles the same board, so each measures the same work.
    TGame game(window, [] { return 4711u; });
    game.ChooseCustomSize(20, 20);
    for (auto _ : state)
        game.NewGame1Click();
}
BENCHMARK(BM_Scramble20x20)->Unit(benchmark::kMicrosecond);

}  // namespace
