#pragma once

#include <QImage>
#include <QRect>

class QFont;
class QRectF;
class QString;
class QWidget;

// What a widget puts on the screen, to compare and to measure.

// The widget alone, its children included, on a white ground at scale
// device pixels per logical pixel; a widget that paints no background shows
// only its text.
[[nodiscard]] QImage Rendered(const QWidget& widget, qreal scale = 1);

// The smallest rectangle, in the image's own pixels, holding every pixel that
// is not the white ground; empty for a blank image.
[[nodiscard]] QRect InkBounds(const QImage& image);

// The ink of image alone, cut to InkBounds: the same mark anywhere compares equal.
[[nodiscard]] QImage InkOnly(const QImage& image);

// Whether the installed fonts draw every character of text, font first and
// the fallback fonts after it, with no character left as a missing-glyph box.
[[nodiscard]] bool FontsCover(const QString& text, const QFont& font);

// Where the ink of text falls when a painter draws it in font into box with
// flags, as QPainter::drawText(box, flags, text) and QStyle::drawItemText do,
// at scale device pixels per logical pixel: in box's own coordinates, and
// nothing clipped, so that it may reach past box. Empty for no ink.
[[nodiscard]] QRectF TextInk(const QString& text, const QFont& font, const QRect& box, int flags, qreal scale = 1);
