/*
 * Builds the five digit strips. Strip joins a name and its listed size to a function that paints
 * one cell, and ForEachCell calls that function ten times, having moved the painter to each cell
 * in turn. The cell painters work in fixed coordinates, so the sizes they fill must agree with a
 * tenth of the listed width and the full listed height.
 */
#include "Catalogue.h"
#include "Fonts.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <array>

namespace {

// Paints each of the ten cells of a strip in its own coordinates, (0, 0) at the
// cell's top-left corner, clipped to the cell so that no digit bleeds into its
// neighbour.
void ForEachCell(QPainter& p, QSize cell, const std::function<void(QPainter&, int)>& paintCell)
{
    for (int digit = 0; digit < 10; ++digit) {
        // Saved and restored for every digit, as the shift would otherwise add up from cell to
        // cell, and the clip, pen and brush would carry over.
        p.save();
        p.translate(digit * cell.width(), 0);
        // Set after the shift, because the rectangle is in the cell's own coordinates.
        p.setClipRect(QRect(QPoint(0, 0), cell));
        paintCell(p, digit);
        p.restore();
    }
}

// Segments a … g of a seven-segment digit, lit per digit.
constexpr std::array<unsigned char, 10> SegmentMasks = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110, 0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

// A flat hexagon with pointed ends, where y is its centre line and t its thickness. x1 - x0 must
// be at least t or the points cross over; the LED cell passes 7.9 against 2.3.
QPolygonF Horizontal(double x0, double x1, double y, double t)
{
    return QPolygonF({{x0, y},
                      {x0 + t / 2, y - t / 2},
                      {x1 - t / 2, y - t / 2},
                      {x1, y},
                      {x1 - t / 2, y + t / 2},
                      {x0 + t / 2, y + t / 2}});
}

// The same shape upright, with x as the centre line.
QPolygonF Vertical(double x, double y0, double y1, double t)
{
    return QPolygonF({{x, y0},
                      {x + t / 2, y0 + t / 2},
                      {x + t / 2, y1 - t / 2},
                      {x, y1},
                      {x - t / 2, y1 - t / 2},
                      {x - t / 2, y0 + t / 2}});
}

void PaintLedCell(QPainter& p, int digit)
{
    p.fillRect(QRectF(0, 0, 18, 24), Qt::black);
    const double left = 4.5, right = 13.5, top = 3.5, bottom = 20.5, middle = 12.0;
    // The gap draws each segment back from the corners, so that neighbours meeting there stay
    // apart.
    const double t = 2.3, gap = 0.55;
    // The order must match the bits of SegmentMasks from the lowest up: top, upper right, lower
    // right, bottom, lower left, upper left, middle.
    const std::array<QPolygonF, 7> segments = {
        Horizontal(left + gap, right - gap, top, t),    Vertical(right, top + gap, middle - gap, t),
        Vertical(right, middle + gap, bottom - gap, t), Horizontal(left + gap, right - gap, bottom, t),
        Vertical(left, middle + gap, bottom - gap, t),  Vertical(left, top + gap, middle - gap, t),
        Horizontal(left + gap, right - gap, middle, t),
    };
    // A slight forward lean, as on a real display.
    QTransform lean;
    // Shearing about the cell's centre (9, 12) keeps the digit in the middle: the top at 3.5 moves
    // right by 8.5 * 0.07, about 0.6, and the bottom at 20.5 moves left by the same.
    lean.translate(9, 12);
    lean.shear(-0.07, 0);
    lean.translate(-9, -12);
    p.setPen(Qt::NoPen);
    for (std::size_t s = 0; s < segments.size(); ++s) {
        // Digit 1 has the mask 0b0000110, so s = 1 and s = 2 are lit, the two segments on the
        // right.
        const bool lit = (SegmentMasks[static_cast<std::size_t>(digit)] >> s) & 1U;
        const QPolygonF shape = lean.map(segments[s]);
        if (lit) {
            QPainterPath glow;
            glow.addPolygon(shape);
            glow.closeSubpath();
            // Drawn before the segment, which then covers the inner half and leaves a faint rim of
            // 0.8. strokePath takes its own pen, so the painter still has none for drawPolygon.
            p.strokePath(glow, QPen(QColor(40, 255, 80, 70), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(70, 255, 100));
        } else {
            p.setBrush(QColor(14, 44, 20));
        }
        p.drawPolygon(shape);
    }
}

void PaintTradCell(QPainter& p, int digit)
{
    p.fillRect(QRectF(0, 0, 18, 24), QColor(10, 10, 10));
    // Half a unit in, so that the border, 1 wide, ends exactly at the cell's edge.
    const QRectF tile(0.5, 0.5, 17, 23);
    QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
    ground.setColorAt(0.0, QColor(78, 74, 70));
    // Two stops close together make an abrupt step in brightness around y = 12, where the dividing
    // line is drawn.
    ground.setColorAt(0.48, QColor(40, 38, 36));
    ground.setColorAt(0.52, QColor(26, 25, 24));
    ground.setColorAt(1.0, QColor(46, 44, 42));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(ground);
    p.drawRoundedRect(tile, 2.2, 2.2);
    const QPainterPath glyph = SansBold().Digit(digit, QRectF(2, 4.5, 14, 15), 0.92);
    // Runs over the same 4.5 to 19.5 as the digit's box, so that the colours span its whole
    // height.
    QLinearGradient ink(0, 4.5, 0, 19.5);
    ink.setColorAt(0.0, QColor(255, 196, 90));
    ink.setColorAt(0.5, QColor(255, 140, 20));
    ink.setColorAt(1.0, QColor(225, 100, 0));
    p.fillPath(glyph, ink);
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.8));
    // Drawn last, so that it cuts across the digit as well as the tile.
    p.drawLine(QPointF(1, 12), QPointF(17, 12));
}

void PaintSmallCell(QPainter& p, int digit)
{
    p.fillRect(QRectF(0, 0, 11, 30), Qt::white);
    // Digit scales by the height of the box alone and uses its width just for centring, so it is
    // the squeeze of 0.62 that makes the digits narrow.
    p.fillPath(SansBold().Digit(digit, QRectF(0.5, 6, 10, 18), 0.62), Qt::black);
}

void PaintTypoCell(QPainter& p, int digit)
{
    p.fillRect(QRectF(0, 0, 21, 27), Qt::white);
    p.fillPath(TypewriterBold().Digit(digit, QRectF(1, 5, 19, 17)), QColor(16, 16, 16));
}

void PaintGoldCell(QPainter& p, int digit)
{
    p.fillRect(QRectF(0, 0, 18, 30), Qt::black);
    const QPainterPath glyph = SerifBold().Digit(digit, QRectF(1, 5, 16, 20), 0.9);
    QLinearGradient gold(0, 5, 0, 25);
    gold.setColorAt(0.0, QColor(255, 246, 180));
    gold.setColorAt(0.35, QColor(240, 196, 60));
    gold.setColorAt(0.6, QColor(190, 132, 20));
    gold.setColorAt(0.85, QColor(236, 186, 64));
    gold.setColorAt(1.0, QColor(150, 98, 12));
    // The fill hides the inner half of this stroke, leaving a brown edge of 0.45 around the digit.
    p.strokePath(glyph, QPen(QColor(96, 60, 0), 0.9));
    p.fillPath(glyph, gold);
}

TArtPicture Strip(const char* name, void (*paintCell)(QPainter&, int))
{
    const QSize size = CatalogueSize(name);
    // The listed width should be a multiple of ten: 180 gives cells of 18, while 185 would too and
    // leave the last 5 units unpainted.
    const QSize cell(size.width() / 10, size.height());
    return {QString::fromLatin1(name), size, [cell, paintCell](QPainter& p) { ForEachCell(p, cell, paintCell); }};
}

}  // namespace

std::vector<TArtPicture> DigitStrips()
{
    return {
        Strip("SMALL", PaintSmallCell), Strip("TRAD", PaintTradCell), Strip("TYPO", PaintTypoCell),
        Strip("LED", PaintLedCell),     Strip("GOLD", PaintGoldCell),
    };
}
