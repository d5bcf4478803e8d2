#pragma once

#include "CellGrid.h"
#include "Form1.h"

#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <vector>

class QToolButton;

// A main window whose hall of fame lives in a folder of its own.
struct TFormFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form = std::make_unique<TForm1>(HallsPath());

    [[nodiscard]] std::filesystem::path HallsPath() const
    {
        return std::filesystem::path(Dir.path().toStdString()) / "Halls.dat";
    }
    TForm1& operator*() { return *Form; }
    TForm1* operator->() { return Form.get(); }
};

// Shown and active, as the player meets it: shortcuts and keys reach only
// the active window.
[[nodiscard]] bool ShowActive(TForm1& form);

// A new game on the custom level at the given size: never ranked, so a win
// opens nothing.
void PlayCustom(TForm1& form, int columns, int rows);

// A custom game at the given size with every cell clear.
void ClearBoard(TForm1& form, int columns, int rows);

// Solves the board with clicks on the cell buttons; false when the solver
// finds no solution.
[[nodiscard]] bool ClickSolution(TForm1& form);

// The cell buttons in play: made and not hidden.
[[nodiscard]] int VisibleCellButtons(const TForm1& form);

// The levels whose menu items carry the check mark.
[[nodiscard]] std::vector<int> CheckedLevels(const TForm1& form);

// The picture a cell button shows, at its 30 × 30 size.
[[nodiscard]] QImage ShownPicture(const QToolButton& button);

// Whether every button in play shows the picture of its cell.
[[nodiscard]] bool PicturesMatchCells(TForm1& form);
