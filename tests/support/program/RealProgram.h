#pragma once

// Helpers for the tests that run the built game as a player starts it: the
// built program in a folder of its own, what xdotool and a screen shot tell
// of it, and waits for what other processes do. The X server and xdotool come
// from the x11 part of the support library.

#include "ChildProcess.h"
#include "GameProcess.h"
#include "XServer.h"
#include "Xdotool.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// The first visible window whose title matches the pattern, once there is one.
[[nodiscard]] std::optional<QString> WaitForWindow(const QString& titlePattern, int timeoutMs = 15000);

// The client area of a window, as xdotool reports it.
[[nodiscard]] std::optional<QRect> ClientGeometry(const QString& window);

[[nodiscard]] bool ClickAt(QPoint where);

// The screen of the X server this test's application is connected to.
[[nodiscard]] QImage ScreenShot();

// 4 × 4 board states read off the screen, [x - 1][y - 1]: 1 set, 0 clear,
// -1 neither picture.
using TBoardShot = std::array<std::array<int, 4>, 4>;

// The centre of cell (x, y) of a board panel whose corner is at panel.
[[nodiscard]] QPoint CellCentre(QPoint panel, int x, int y);

// Reads the 4 × 4 board whose panel has its corner at panel, comparing each
// cell with the set and clear pictures.
[[nodiscard]] TBoardShot ReadBoard(const QImage& shot, QPoint panel, const QImage& set, const QImage& clear);

[[nodiscard]] bool BoardComplete(const TBoardShot& board);

// The variables that put the game's windows on the X server at display.
[[nodiscard]] QList<std::pair<QString, QString>> OnXServer(const QString& display);
