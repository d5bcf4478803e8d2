#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The main window's board and where the window goes. The places are those of
// the window's outer frame, computed from the size the window really has with
// the frame and menu heights of the desktop it runs on.

// Height of the top bar holding the seconds counter and the Play button.
inline constexpr int TopBarHeight = 25;
// Side of one cell button; the board keeps a 2-pixel margin around them.
inline constexpr int CellButtonSide = 34;

// The board panel that holds the cell buttons.
[[nodiscard]] QSize BoardPanelSize(int fieldWidth, int fieldHeight);

// Top-left corner of the cell button (x, y) inside the board panel, x and y from 1.
[[nodiscard]] QPoint CellButtonPos(int x, int y);

// Place of the window for each new game: centred on the screen with halves
// rounded to the even neighbour, lifted by 13 pixels, and not kept on the
// screen, so the top may be negative.
[[nodiscard]] QPoint NewGameWindowPos(QSize screen, QSize window);

// Place of the window the first time it is shown: centred on the desktop,
// halves dropped, never left of or above the desktop's corner.
[[nodiscard]] QPoint FirstShowWindowPos(const QRect& desktop, QSize window);

// round(value / 2) with halves going to the even neighbour, for any sign.
[[nodiscard]] int HalfToEven(int value);
