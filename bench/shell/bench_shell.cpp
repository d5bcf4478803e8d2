#include "Application.h"
#include "Form1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Each figure runs up to the next painted frame: the posted update requests
// are handled, which paints the changed buttons into the window's backing store.
void PaintPending()
{
    QCoreApplication::processEvents();
}

std::unique_ptr<TForm1> ShownForm(const QTemporaryDir& folder)
{
    auto form = std::make_unique<TForm1>(folder.filePath("Halls.dat").toStdString());
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    PaintPending();
    return form;
}

void BM_NewGame20x20FirstTime(benchmark::State& state)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TForm1> form = ShownForm(folder);
        form->Game().ChooseCustomSize(20, 20);
        state.ResumeTiming();

        form->Game().NewGame1Click();
        PaintPending();

        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewGame20x20FirstTime)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_NewGame20x20Again(benchmark::State& state)
{
    QTemporaryDir folder;
    std::unique_ptr<TForm1> form = ShownForm(folder);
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
    std::unique_ptr<TForm1> form = ShownForm(folder);
    form->Game().ChooseCustomSize(20, 20);
    form->Game().NewGame1Click();
    PaintPending();
    int i = 0;
    for (auto _ : state) {
        // Each click changes 39 cells; clicking every cell in turn never
        // comes near a solved board.
        QToolButton* button = form->CellButtons.at(i % 20 + 1, (i / 20) % 20 + 1);
        QTest::mouseClick(button, Qt::LeftButton);
        PaintPending();
        ++i;
    }
}
BENCHMARK(BM_Click20x20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
