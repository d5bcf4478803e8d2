/*
 * Times how THalls loads, writes and creates its table file, with a temporary folder for each
 * benchmark. The load benchmarks share LoadBench, which prepares the file outside the timed loop
 * and is given only a different name length. THallsTestDoor lets FillTable set the table's entries
 * and the benchmarks call WriteHall directly. The folder is declared before the THalls object, so
 * the object is destroyed first, while its folder still exists.
 */
#include "Halls.h"
#include "HallsTestDoor.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

std::filesystem::path HallsFile(const QTemporaryDir& dir)
{
    return dir.filePath("Halls.dat").toStdString();
}

// Entries differ by level and place: level 3, place 4 gets a name made of the letter e and the
// time 304.
void FillTable(THalls& halls, std::size_t nameLength)
{
    for (int level = 1; level <= HallLevelCount; ++level)
        for (int place = 0; place < HallPlaceCount; ++place) {
            THallsTestDoor::Level(halls, level).Names[place] = std::string(nameLength, static_cast<char>('a' + place));
            THallsTestDoor::Level(halls, level).Times[place] = 100 * level + place;
        }
}

// A file the way the program writes it, with names of the given length.
void LoadBench(benchmark::State& state, std::size_t nameLength)
{
    QTemporaryDir dir;
    THalls halls(HallsFile(dir));
    FillTable(halls, std::min(nameLength, HallNameLimit));
    THallsTestDoor::WriteHall(halls);
    if (nameLength > HallNameLimit) {
        // Replaces the file just written, since the table itself was filled only up to the limit.
        // The stream closes at the end of this block, so the whole text has reached the file
        // before the timed loads begin.
        std::ofstream out(HallsFile(dir), std::ios::binary);
        out << "Halls of fame\r\n";
        for (int i = 0; i < HallLevelCount * HallPlaceCount; ++i)
            out << std::string(nameLength, 'n') << "\r\n" << i << "\r\n";
    }
    for (auto _ : state) {
        halls.Load({});
        benchmark::DoNotOptimize(halls[9].Times[4]);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(HallsFile(dir))));
}

void BM_LoadFresh(benchmark::State& state)
{
    LoadBench(state, 7);
}
BENCHMARK(BM_LoadFresh);

void BM_LoadLongestNames(benchmark::State& state)
{
    LoadBench(state, HallNameLimit);
}
BENCHMARK(BM_LoadLongestNames);

// Every name line a megabyte long: the first one ends the reading at the
// line limit, so the load reads a little over 64 KiB of the 45 MB.
void BM_LoadMegabyteLines(benchmark::State& state)
{
    LoadBench(state, std::size_t{1} << 20);
}
BENCHMARK(BM_LoadMegabyteLines)->Unit(benchmark::kMillisecond);

void BM_WriteHall(benchmark::State& state)
{
    QTemporaryDir dir;
    THalls halls(HallsFile(dir));
    FillTable(halls, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        THallsTestDoor::WriteHall(halls);
}
BENCHMARK(BM_WriteHall)->Arg(7)->Arg(255)->Unit(benchmark::kMicrosecond);

void BM_CreateFame(benchmark::State& state)
{
    QTemporaryDir dir;
    THalls halls(HallsFile(dir));
    for (auto _ : state)
        halls.CreateFame();
}
BENCHMARK(BM_CreateFame)->Unit(benchmark::kMicrosecond);

}  // namespace
