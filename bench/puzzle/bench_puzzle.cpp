#include "Game.h"
#include "GameWindow.h"

#include <benchmark/benchmark.h>

namespace {

// A window that does nothing, so that only the game's own work is measured.
class TNullWindow : public IGameWindow {
public:
    [[nodiscard]] int ScreenWidth() const override { return 1024; }
    [[nodiscard]] int ScreenHeight() const override { return 768; }
    void ShowMessage(std::string_view) override {}
    void LayoutBoard(int, int) override {}
    void ProcessMessages() override {}
    void SetWaitCursor(bool) override {}
    [[nodiscard]] std::string CounterValue() const override { return "0"; }
    void SetCounterValue(std::string_view) override {}
    [[nodiscard]] bool TimerEnabled() const override { return true; }
    void SetTimerEnabled(bool) override {}
    [[nodiscard]] int TimerTag() const override { return Tag; }
    // Keeps its mode, so that a board solved by chance stays playable.
    void SetTimerTag(int) override {}
    void SetCellPicture(int, int, bool set) override { benchmark::DoNotOptimize(set); }
    void SetLevelChecked(int, bool) override {}
    void RankGame(int) override {}
    int Tag = 1;
};

void BM_MoveAt20x20(benchmark::State& state)
{
    TNullWindow window;  // playing: each move is followed by the win check
    TGame game(window);
    game.SetFieldSize(20, 20);
    game.ResetBoard();
    int i = 0;
    for (auto _ : state) {
        game.MoveAt(i % 20 + 1, (i / 20) % 20 + 1);
        ++i;
    }
}
BENCHMARK(BM_MoveAt20x20);

void BM_Scramble20x20(benchmark::State& state)
{
    TNullWindow window;
    TGame game(window);
    game.SeedSource = [] { return 4711u; };
    game.SetFieldSize(20, 20);
    window.Tag = bmScrambling;
    for (auto _ : state) {
        game.ResetBoard();
        game.Scramble();
    }
}
BENCHMARK(BM_Scramble20x20)->Unit(benchmark::kMicrosecond);

}  // namespace
