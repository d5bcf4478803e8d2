#pragma once

#include <QColor>

class QPainter;

// The soft three-dimensional frames shared by TSoftButt and TSoftPann, drawn
// over the toolkit's own painting of a control of w × h pixels.
namespace SoftFrame {

inline const QColor FaceGrey(191, 191, 191);
inline const QColor Light(231, 231, 231);
inline const QColor Dark(102, 102, 102);
inline const QColor Mid(153, 153, 153);
inline const QColor White(255, 255, 255);

void DrawSunken(QPainter& p, int w, int h);
void DrawRaised(QPainter& p, int w, int h);

// The dotted rectangle of a hovered button: every other pixel of the outline of
// the rectangle from (left, top) to (right, bottom), right and bottom edges
// excluded, inverted, starting with the top-left pixel.
void DrawFocusDots(QPainter& p, int left, int top, int right, int bottom);

}  // namespace SoftFrame
