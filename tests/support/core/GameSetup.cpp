#include "GameSetup.h"

#include "BoardSolver.h"
#include "Game.h"

#include <QTest>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// The seeds a run of games has drawn, told when the last game that drew them
// is gone and its test has failed: the failure's boards are those seeds'.
class TSeedLog {
public:
    explicit TSeedLog(std::uint32_t first) : FFirst(first), FNext(first) {}
    ~TSeedLog()
    {
        if (FNext != FFirst && QTest::currentTestFailed())
            qInfo("the boards of this test were scrambled from seeds %u to %u, one for each game in turn", FFirst,
                  FNext - 1u);
    }
    TSeedLog(const TSeedLog&) = delete;
    TSeedLog& operator=(const TSeedLog&) = delete;

    [[nodiscard]] std::uint32_t Next() { return FNext++; }

private:
    std::uint32_t FFirst;
    std::uint32_t FNext;
};

}  // namespace

TSeedSource ReplayableSeeds(std::uint32_t first)
{
    return [log = std::make_shared<TSeedLog>(first)] { return log->Next(); };
}

void TGameTestDoor::SetLevel(TGame& game, int level)
{
    game.SetLevel(level);
}

void TGameTestDoor::SetBoardMode(TGame& game, TBoardMode mode)
{
    game.SetBoardMode(mode);
}

void TGameTestDoor::SetSeconds(TGame& game, std::int32_t seconds)
{
    if (seconds < 0)
        throw std::invalid_argument("no game runs for " + std::to_string(seconds) + " seconds");
    game.SetSeconds(seconds);
}

void TGameTestDoor::FixSeed(TGame& game, std::uint32_t seed)
{
    // The lambda keeps its own copy of seed, so it stays valid after this call returns.
    game.FSeedSource = [seed] { return seed; };
}

void TGameTestDoor::ResetBoard(TGame& game)
{
    game.ResetBoard();
}

void SetUpBoard(TGame& game, const std::vector<TCellPos>& moves, TBoardMode after)
{
    TGameTestDoor::SetBoardMode(game, bmScrambling);
    TGameTestDoor::ResetBoard(game);
    for (const TCellPos& cell : moves)
        game.MoveAt(cell.x, cell.y);
    TGameTestDoor::SetBoardMode(game, after);
}

bool SetOneMoveFromSolved(TGame& game, TCellPos cell)
{
    // The solver works from the board as it stands, so it must be cleared first.
    SetUpBoard(game);
    std::optional<std::vector<TCellPos>> moves = SolveBoard(game);
    if (!moves)
        return false;
    // A cell already in the solution is pressed twice, which undoes it.
    moves->push_back(cell);
    // Starts from a cleared board again; pressing cell once more cancels the extra press.
    SetUpBoard(game, *moves);
    return true;
}
