#include "CellCursor.h"

#include "BoardLayout.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Yellow between two dark lines stands out on the blue of a set cell, on the
// pink of a clear one and on the board's own blue.
const QColor RingColor(255, 230, 0);
const QColor EdgeColor(20, 20, 20);

}  // namespace

TCellCursor::TCellCursor(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(CellButtonSide, CellButtonSide);
}

void TCellCursor::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect outer = rect();
    const auto frame = [&painter](const QRect& area, int width, const QColor& color) {
        painter.fillRect(QRect(area.left(), area.top(), area.width(), width), color);
        painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width), color);
        painter.fillRect(QRect(area.left(), area.top() + width, width, area.height() - 2 * width), color);
        painter.fillRect(QRect(area.right() - width + 1, area.top() + width, width, area.height() - 2 * width), color);
    };
    frame(outer, 1, EdgeColor);
    frame(outer.adjusted(1, 1, -1, -1), 2, RingColor);
    frame(outer.adjusted(3, 3, -3, -3), 1, EdgeColor);
}
