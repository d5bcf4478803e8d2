#include "BoardLayout.h"

#include <algorithm>

QSize BoardPanelSize(int fieldWidth, int fieldHeight)
{
    return {CellButtonSide * fieldWidth + 5, CellButtonSide * fieldHeight + 4};
}

QPoint CellButtonPos(int x, int y)
{
    return {CellButtonSide * x - 32, CellButtonSide * y - 32};
}

int HalfToEven(int value)
{
    // Floor division keeps the remainder 0 or 1 for negative values too.
    const int floorHalf = value >= 0 ? value / 2 : -((1 - value) / 2);
    const bool half = value - 2 * floorHalf == 1;
    return half && floorHalf % 2 != 0 ? floorHalf + 1 : floorHalf;
}

QPoint NewGameWindowPos(QSize screen, QSize window)
{
    return {HalfToEven(screen.width() - window.width()),
            HalfToEven(screen.height() - window.height()) - 13};
}

QPoint FirstShowWindowPos(const QRect& desktop, QSize window)
{
    return {desktop.left() + std::max(0, (desktop.width() - window.width()) / 2),
            desktop.top() + std::max(0, (desktop.height() - window.height()) / 2)};
}
