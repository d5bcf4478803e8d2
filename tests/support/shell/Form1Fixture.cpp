#include "Form1Fixture.h"

#include "BoardSolver.h"
#include "Game.h"
#include "GameSetup.h"
#include "Levels.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

bool ShowActive(TForm1& form)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

void PlayCustom(TForm1& form, int columns, int rows)
{
    form.Game().ChooseCustomSize(columns, rows);
    form.Game().ChooseLevel(CustomLevel);
}

void ClearBoard(TForm1& form, int columns, int rows)
{
    PlayCustom(form, columns, rows);
    SetUpBoard(form.Game());
}

bool ClickSolution(TForm1& form)
{
    const std::optional<std::vector<TCellPos>> presses = SolveBoard(form.Game());
    if (!presses)
        return false;
    for (const TCellPos& cell : *presses)
        QTest::mouseClick(form.CellButtons.at(cell.x, cell.y), Qt::LeftButton);
    return true;
}

int VisibleCellButtons(const TForm1& form)
{
    int count = 0;
    for (int x = 1; x <= MaxFieldSide; ++x)
        for (int y = 1; y <= MaxFieldSide; ++y)
            if (const QToolButton* button = form.CellButtons.at(x, y); button && !button->isHidden())
                ++count;
    return count;
}

std::vector<int> CheckedLevels(const TForm1& form)
{
    std::vector<int> levels;
    for (int level = 1; level <= CustomLevel; ++level)
        if (form.LevelItem(level)->isChecked())
            levels.push_back(level);
    return levels;
}

QImage ShownPicture(const QToolButton& button)
{
    return button.icon().pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool PicturesMatchCells(TForm1& form)
{
    const QImage set = form.Image1.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage clear = form.Image2.toImage().convertToFormat(QImage::Format_ARGB32);
    const TGame& game = form.Game();
    for (int x = 1; x <= game.FieldWidth(); ++x)
        for (int y = 1; y <= game.FieldHeight(); ++y)
            if (ShownPicture(*form.CellButtons.at(x, y)) != (game.Cells().at(x, y) == 1 ? set : clear))
                return false;
    return true;
}
