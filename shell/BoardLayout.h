#pragma once

#include <QPoint>
#include <QSize>

// The main window's board and where the window goes. The places are those of
// the window's outer frame, computed from the size the window really has with
// the frame and menu heights of the desktop it runs on.

// Height of the menu bar, in every language: the window's size counts it, and
// a script's taller font must not push the board down.
inline constexpr int MenuBarHeight = 18;
// Height of the top bar holding the seconds counter and the Play button.
inline constexpr int TopBarHeight = 25;
// Side of one cell button; the buttons touch, with no gap between them.
inline constexpr int CellButtonSide = 34;

// The board panel's margins around its buttons. The layout was drawn on a
// desktop whose window frame is 3 pixels on each side: a window 34 × columns
// + 11 wide leaves a client of 34 × columns + 5, which is 2 pixels left of
// the first column and 3 right of the last.
inline constexpr int BoardMarginLeft = 2;
inline constexpr int BoardMarginRight = 3;
inline constexpr int BoardMarginTop = 2;
inline constexpr int BoardMarginBottom = 2;

// How far a new game's window sits above the centre of its screen.
inline constexpr int NewGameLift = 13;

// The main window's client area as it was designed, before the first game
// lays the board out. That game runs before the first showing, so this size
// is never seen; it only keeps the window sized until then.
inline constexpr QSize DesignClientSize{290, 121};

// The board panel that holds the cell buttons.
[[nodiscard]] QSize BoardPanelSize(int fieldWidth, int fieldHeight);

// Top-left corner of the cell button (x, y) inside the board panel, x and y from 1.
[[nodiscard]] QPoint CellButtonPos(int x, int y);

// Place of the window for each new game: centred on the screen with halves
// rounded to the even neighbour, lifted by NewGameLift, and not kept on the
// screen, so the top may be negative.
[[nodiscard]] QPoint NewGameWindowPos(QSize screen, QSize window);

// round(value / 2) with halves going to the even neighbour, for any sign.
[[nodiscard]] int HalfToEven(int value);
