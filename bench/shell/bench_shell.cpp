#include "Application.h"
#include "Form1.h"
#include "Program.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Every game scrambles the same board, so that each run measures the same work.
std::uint32_t FixedSeed()
{
    return 4711u;
}

// Each figure runs up to the next painted frame: the posted update requests
// are handled, which paints the changed buttons into the window's backing store.
void PaintPending()
{
    QCoreApplication::processEvents();
}

std::unique_ptr<TProgram> ShownForm(const QTemporaryDir& folder)
{
    auto form = std::make_unique<TProgram>(FixedSeed, folder.filePath("Halls.dat").toStdString());
    form->Form1().show();
    (void)QTest::qWaitForWindowExposed(&form->Form1());
    PaintPending();
    return form;
}

void BM_NewGame20x20FirstTime(benchmark::State& state)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        // Building, showing and sizing the form stay out of the figure, as does destroying it
        // below; only the first new game of a fresh form is timed.
        state.PauseTiming();
        std::unique_ptr<TProgram> form = ShownForm(folder);
        form->Game().ChooseCustomSize(20, 20);
        state.ResumeTiming();

        form->Game().NewGame1Click();
        PaintPending();

        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
// The count is fixed because the library would otherwise choose it from the timed part alone, and
// the untimed set-up would stretch the run.
BENCHMARK(BM_NewGame20x20FirstTime)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_NewGame20x20Again(benchmark::State& state)
{
    QTemporaryDir folder;
    std::unique_ptr<TProgram> form = ShownForm(folder);
    form->Game().ChooseCustomSize(20, 20);
    form->Game().NewGame1Click();
    PaintPending();
    for (auto _ : state) {
        form->Game().NewGame1Click();
        PaintPending();
    }
}
BENCHMARK(BM_NewGame20x20Again)->Unit(benchmark::kMillisecond);

void BM_Click20x20(benchmark::State& state)
{
    QTemporaryDir folder;
    std::unique_ptr<TProgram> form = ShownForm(folder);
    form->Game().ChooseCustomSize(20, 20);
    form->Game().NewGame1Click();
    PaintPending();
    std::vector<QToolButton*> buttons;
    // Looked up beforehand to keep the search out of the figure. The first argument runs fastest:
    // i = 45 gives CellButtonName(6, 3).
    for (int i = 0; i < 20 * 20; ++i)
        buttons.push_back(form->Form1().findChild<QToolButton*>(TForm1::CellButtonName(i % 20 + 1, i / 20 + 1)));
    std::size_t i = 0;
    for (auto _ : state) {
        // Each click changes 39 cells; clicking every cell in turn never
        // comes near a solved board.
        QTest::mouseClick(buttons[i % buttons.size()], Qt::LeftButton);
        PaintPending();
        ++i;
    }
}
BENCHMARK(BM_Click20x20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform while the application object is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
