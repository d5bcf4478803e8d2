#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QScreen;
class QWidget;

// Where windows go on the screen. Every place here is that of the window's
// outer frame, the one the window manager draws: before a window is shown,
// and without a window manager, that frame is the client area itself.

// The screen a window is on: its own once it has been shown, before that its
// owner's, and the primary screen for a window with neither.
[[nodiscard]] QScreen* ScreenOf(const QWidget& window);

// The corner that centres a frame of the given size on area, halves dropped.
[[nodiscard]] QPoint CentreFrameOn(const QRect& area, QSize frame);

// The same on a desktop, all its screens together, but never left of or
// above the desktop's corner, so that a frame too large for it keeps its
// caption and its left edge in reach.
[[nodiscard]] QPoint CentreFrameOnDesktop(const QRect& desktop, QSize frame);

// The frame around the window as the platform reports it now.
[[nodiscard]] QMargins WindowFrame(const QWidget& window);

// The window's size with that frame.
[[nodiscard]] QSize OuterSize(const QWidget& window);

// Moves a window so that its outer frame's corner is at corner.
void MoveFrameTo(QWidget& window, QPoint corner);

// Where the corner of a window's frame goes, given its outer size.
using TPlacementRule = std::function<QPoint(QSize outer)>;

// The rule that centres a frame on the screen window is on, halves dropped;
// it refers to window, which must outlive it.
[[nodiscard]] TPlacementRule CentredOnScreenOf(const QWidget& window);

// The rule of CentreFrameOnDesktop on the desktop of the screen window is on;
// it refers to window, which must outlive it.
[[nodiscard]] TPlacementRule CentredOnDesktopOf(const QWidget& window);

// Places window by rule when it is first shown, and again during that first
// showing once the window manager has added its frame, unless the window has
// been moved from its place in between. An X window manager that tells the
// frame it will draw before the window is mapped makes the first placement
// the last. Later showings leave the window where it was. With a valid
// outerSize the client area is also sized so that the window with its frame
// has that size. The placement lives as long as the window.
void PlaceOnFirstShow(QWidget& window, TPlacementRule rule, QSize outerSize = QSize());
