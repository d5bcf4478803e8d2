#include "BoardLayout.h"

#include <cmath>

QSize BoardPanelSize(int fieldWidth, int fieldHeight)
{
    return {BoardMarginLeft + CellButtonSide * fieldWidth + BoardMarginRight,
            BoardMarginTop + CellButtonSide * fieldHeight + BoardMarginBottom};
}

QPoint CellButtonPos(int x, int y)
{
    return {BoardMarginLeft + CellButtonSide * (x - 1), BoardMarginTop + CellButtonSide * (y - 1)};
}

int HalfToEven(int value)
{
    // The program never leaves the default rounding mode, to nearest with
    // ties to even; a half of an int is exact in a double.
    return static_cast<int>(std::nearbyint(value / 2.0));
}

QPoint NewGameWindowPos(QSize screen, QSize window)
{
    return {HalfToEven(screen.width() - window.width()), HalfToEven(screen.height() - window.height()) - NewGameLift};
}
