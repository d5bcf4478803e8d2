#pragma once

#include "Form1.h"
#include "Game.h"
#include "Halls.h"
#include "Program.h"

#include "CallSite.h"

#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QToolButton;

// The program as main() makes it, with its hall of fame in a folder of its own
// and its boards scrambled from ReplayableSeeds() instead of the clock.
struct TFormFixture {
    TFormFixture();
    // Started on the hall of fame file that prepare has written at the path.
    explicit TFormFixture(const std::function<void(const std::filesystem::path&)>& prepare);

    QTemporaryDir Dir;
    std::unique_ptr<TProgram> Program;

    [[nodiscard]] std::filesystem::path HallsPath() const
    {
        return std::filesystem::path(Dir.path().toStdString()) / "Halls.dat";
    }
    [[nodiscard]] TForm1* Form() { return &Program->Form1(); }
    [[nodiscard]] TGame& Game() { return Program->Game(); }
    [[nodiscard]] THalls& Halls() { return Program->Halls(); }
    TForm1& operator*() { return Program->Form1(); }
    TForm1* operator->() { return &Program->Form1(); }
};

// Shown and active, as the player meets it: shortcuts and keys reach only
// the active window.
[[nodiscard]] bool ShowActive(TForm1& form);

// A new game on the custom level at the given size: never ranked, so a win
// opens nothing.
void PlayCustom(TFormFixture& form, int columns, int rows);

// A custom game at the given size with every cell clear.
void ClearBoard(TFormFixture& form, int columns, int rows);

// Solves the board with clicks on the cell buttons; false when the solver
// finds no solution.
[[nodiscard]] bool ClickSolution(TFormFixture& form);

// The button of a cell, as Child finds it: nullptr, with the test failed at
// the caller's line, when it was never made.
[[nodiscard]] QToolButton* CellButton(const TForm1& form, int x, int y, TCallSite caller = {});

// Clicks a cell's button as a player does; false, as CellButton fails, without it.
bool ClickCell(const TForm1& form, int x, int y, TCallSite caller = {});

// The cell buttons in play: made and not hidden.
[[nodiscard]] int VisibleCellButtons(const TForm1& form);

// The levels whose menu items carry the check mark.
[[nodiscard]] std::vector<int> CheckedLevels(const TForm1& form);

// The picture a cell button shows, at its 30 × 30 size.
[[nodiscard]] QImage ShownPicture(const QToolButton& button);

// Whether every button in play shows the picture of its cell.
[[nodiscard]] bool PicturesMatchCells(TFormFixture& form);
