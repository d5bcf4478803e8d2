/*
 * Declares the shared columns of a design table and checks a widget against the current row,
 * stopping at the first mismatch.
 */
#include "DesignTable.h"

#include "FindChild.h"

#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

void AddDesignColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
}

QWidget* DesignedWidget(const QWidget& window, TCallSite caller)
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QWidget* widget = Child<QWidget>(window, name, caller);
    if (!widget)
        return nullptr;
    const char* file = caller.File;
    const int line = caller.Line;
    const QWidget* sitsIn = widget->parentWidget();
    if (!QTest::qCompare(sitsIn ? sitsIn->objectName() : QString(), parent, "parent", "design", file, line))
        return nullptr;
    // A row that checks the place alone must give its size as QSize(), because the whole
    // rectangles are compared: a size of 0 × 0 is invalid too but would not equal it.
    const QRect shown = geometry.isValid() ? widget->geometry() : QRect(widget->pos(), QSize());
    if (!QTest::qCompare(shown, geometry, "geometry", "design", file, line))
        return nullptr;
    if (!QTest::qVerify(!widget->isHidden(), "!isHidden()", "", file, line))
        return nullptr;
    return widget;
}
