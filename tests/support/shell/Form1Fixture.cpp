/*
 * Sets up the main form with a program of its own and works it for the tests. Boards are chosen
 * through the game object, while clicks and pictures go through the cell buttons, found by the
 * names CellButtonName gives for x and y from 1. ClickSolution and PicturesMatchCells tie the two
 * sides together: one solves the game's board and clicks the answer, the other compares the icons
 * with the game's cells.
 */
#include "Form1Fixture.h"

#include "BoardSolver.h"
#include "FindChild.h"
#include "Form1TestDoor.h"
#include "GameSetup.h"
#include "Levels.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

TFormFixture::TFormFixture() : Program(std::make_unique<TProgram>(ReplayableSeeds(), HallsPath()))
{
}

TFormFixture::TFormFixture(const std::function<void(const std::filesystem::path&)>& prepare)
{
    // The file is prepared before the program is made, so that the program finds it that way from
    // its start.
    prepare(HallsPath());
    Program = std::make_unique<TProgram>(ReplayableSeeds(), HallsPath());
}

bool ShowActive(TForm1& form)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

void PlayCustom(TFormFixture& form, int columns, int rows)
{
    form.Game().ChooseCustomSize(columns, rows);
    form.Game().ChooseLevel(CustomLevel);
}

void ClearBoard(TFormFixture& form, int columns, int rows)
{
    PlayCustom(form, columns, rows);
    SetUpBoard(form.Game());
}

bool ClickSolution(TFormFixture& form)
{
    // The presses are worked out once, from the board before the first click; a board without a
    // solution gives false with nothing clicked.
    const std::optional<std::vector<TCellPos>> presses = SolveBoard(form.Game());
    if (!presses)
        return false;
    for (const TCellPos& cell : *presses)
        if (!ClickCell(*form, cell.x, cell.y))
            return false;
    return true;
}

QToolButton* CellButton(const TForm1& form, int x, int y, TCallSite caller)
{
    return Child<QToolButton>(form, TForm1::CellButtonName(x, y), caller);
}

bool ClickCell(const TForm1& form, int x, int y, TCallSite caller)
{
    return ClickChild(form, TForm1::CellButtonName(x, y), caller);
}

int VisibleCellButtons(const TForm1& form)
{
    // isHidden asks about the button's own state, so a button counts even while the form itself is
    // not on screen.
    int count = 0;
    for (int x = 1; x <= MaxFieldSide; ++x)
        for (int y = 1; y <= MaxFieldSide; ++y)
            if (const auto* button = form.findChild<const QToolButton*>(TForm1::CellButtonName(x, y));
                button && !button->isHidden())
                ++count;
    return count;
}

std::vector<int> CheckedLevels(const TForm1& form)
{
    std::vector<int> levels;
    for (int level = 1; level <= CustomLevel; ++level)
        if (TForm1TestDoor::LevelItem(form, level)->isChecked())
            levels.push_back(level);
    return levels;
}

QImage ShownPicture(const QToolButton& button)
{
    return button.icon().pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool PicturesMatchCells(TFormFixture& form)
{
    // Both sides are brought to ARGB32, since QImages of different formats never compare equal.
    const QImage set = TForm1TestDoor::CellPicture(*form, true).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage clear = TForm1TestDoor::CellPicture(*form, false).toImage().convertToFormat(QImage::Format_ARGB32);
    const TGame& game = form.Game();
    for (int x = 1; x <= game.FieldWidth(); ++x)
        for (int y = 1; y <= game.FieldHeight(); ++y)
            if (const QToolButton* button = CellButton(*form, x, y);
                !button || ShownPicture(*button) != (game.Cells().at(x, y) == 1 ? set : clear))
                return false;
    return true;
}
