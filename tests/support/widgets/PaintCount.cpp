/*
 * Counts paint events with an event filter, and uses that count to tell when a window has
 * repainted.
 */
#include "PaintCount.h"

#include <QEvent>
#include <QRect>
#include <QTest>
#include <QWidget>

TPaintCount::TPaintCount(QWidget& widget)
{
    widget.installEventFilter(this);
}

bool TPaintCount::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++FPaints;
    return QObject::eventFilter(watched, event);
}

bool FlushPaints(QWidget& window)
{
    const QRect area = window.rect();
    for (const QPoint spot : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        // A child at this corner covers the window's own pixel, so the next corner is tried.
        if (window.childAt(spot))
            continue;
        // Counting starts before the update is asked for.
        const TPaintCount paints(window);
        window.update(QRect(spot, QSize(1, 1)));
        return QTest::qWaitFor([&paints] { return paints.Paints() > 0; });
    }
    return false;
}
