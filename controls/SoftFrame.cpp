#include "SoftFrame.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace SoftFrame {

namespace {

// A pen that walks from point to point. Each line paints its first point but
// not its last, so that a polyline paints every corner exactly once. Pixels are
// filled as unit squares rather than stroked, which keeps each one exactly one
// device-independent pixel on screens of any density.
class TPenWalk {
public:
    explicit TPenWalk(QPainter& p) : FPainter(p) {}

    void Color(const QColor& color) { FColor = color; }
    void MoveTo(int x, int y) { FAt = QPoint(x, y); }
    void LineTo(int x, int y)
    {
        const QPoint to(x, y);
        const int dx = to.x() - FAt.x(), dy = to.y() - FAt.y();
        // A straight run is one rectangle: a large panel's frame costs a few
        // fills, not one per pixel, however often its board repaints.
        if (dx == 0 || dy == 0) {
            if (dx != 0 || dy != 0) {
                const int left = dx < 0 ? to.x() + 1 : FAt.x();
                const int top = dy < 0 ? to.y() + 1 : FAt.y();
                FPainter.fillRect(QRect(left, top, std::abs(dx) + (dx == 0), std::abs(dy) + (dy == 0)), FColor);
            }
            FAt = to;
            return;
        }
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int i = 0; i < steps; ++i)
            FPainter.fillRect(QRect(FAt.x() + Step(dx, i, steps), FAt.y() + Step(dy, i, steps), 1, 1), FColor);
        FAt = to;
    }
    void Dot(int x, int y)
    {
        MoveTo(x, y);
        LineTo(x + 1, y);
    }

private:
    // The offset after i of steps steps along a run of d, rounded as a line
    // rasteriser does; exact for the horizontal, vertical and diagonal lines
    // the frames use.
    static int Step(int d, int i, int steps)
    {
        const int twice = 2 * d * i;
        return twice >= 0 ? (twice + steps) / (2 * steps) : -((-twice + steps) / (2 * steps));
    }

    QPainter& FPainter;
    QColor FColor;
    QPoint FAt;
};

}  // namespace

void DrawSunken(QPainter& p, int w, int h)
{
    TPenWalk pen(p);
    pen.Color(Light);
    pen.MoveTo(w - 1, 0);
    pen.LineTo(w - 1, h - 1);
    pen.LineTo(0, h - 1);
    pen.Color(Dark);
    pen.LineTo(0, 0);
    pen.LineTo(1, 1);
    pen.LineTo(0, 0);
    pen.LineTo(w - 1, 0);
    pen.Color(Mid);
    pen.MoveTo(w - 1, 1);
    pen.LineTo(2, 1);
    pen.LineTo(2, 2);
    pen.LineTo(1, 2);
    pen.LineTo(1, h - 1);
    pen.Dot(0, h - 1);
    pen.Dot(w - 1, 0);
    pen.Color(FaceGrey);
    pen.Dot(w - 1, 2);
    pen.Dot(w - 1, 1);
    pen.Dot(1, h - 1);
    pen.Color(White);
    pen.Dot(w - 2, h - 2);
}

void DrawRaised(QPainter& p, int w, int h)
{
    TPenWalk pen(p);
    pen.Color(Light);
    pen.MoveTo(w - 1, 0);
    pen.LineTo(0, 0);
    pen.LineTo(0, h - 1);
    pen.Color(Dark);
    pen.LineTo(w - 1, h - 1);
    pen.LineTo(w - 2, h - 2);
    pen.LineTo(w - 1, h - 1);
    pen.LineTo(w - 1, 0);
    pen.Color(Mid);
    pen.MoveTo(w - 2, 0);
    pen.LineTo(w - 2, h - 3);
    pen.LineTo(w - 3, h - 3);
    pen.LineTo(w - 3, h - 2);
    pen.LineTo(0, h - 2);
    pen.Dot(0, h - 1);
    pen.Dot(w - 1, 0);
    pen.Color(FaceGrey);
    pen.Dot(0, h - 3);
    pen.Dot(0, h - 2);
    pen.Dot(w - 2, 0);
    pen.Color(White);
    pen.Dot(1, 1);
}

void DrawFocusDots(QPainter& p, int left, int top, int right, int bottom)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const auto dot = [&p, left, top](int x, int y) {
        if ((x - left + y - top) % 2 == 0)
            p.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    for (int x = left; x < right; ++x) {
        dot(x, top);
        if (bottom - 1 > top)
            dot(x, bottom - 1);
    }
    for (int y = top + 1; y < bottom - 1; ++y) {
        dot(left, y);
        if (right - 1 > left)
            dot(right - 1, y);
    }
    p.restore();
}

}  // namespace SoftFrame
