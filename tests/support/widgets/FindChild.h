#pragma once

#include "CallSite.h"

#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

// The descendant of window with the given object name and type, any of that
// type when name is empty. Descendants of the windows it owns (its dialogs,
// not its menus) are theirs, not its own: both may have a "SoftButt1". A
// missing one fails the test at the caller's line, naming what is missing,
// and gives nullptr: the caller returns on it as after a failed QVERIFY, and
// the test program goes on with the next test.
template <typename T>
[[nodiscard]] T* Child(const QObject& window, const QString& name = QString(), TCallSite caller = {})
{
    const auto ownWindow = [&window](const QObject* object) {
        for (const QObject* up = object->parent(); up && up != &window; up = up->parent())
            if (const auto* widget = qobject_cast<const QWidget*>(up);
                widget && widget->isWindow() && widget->windowType() != Qt::Popup)
                return false;
        return true;
    };
    for (T* child : window.findChildren<T*>(name))
        if (ownWindow(child))
            return child;
    const QString missing = QStringLiteral("%1 \"%2\" has no %3 named \"%4\"")
                                .arg(QString::fromLatin1(window.metaObject()->className()), window.objectName(),
                                     QString::fromLatin1(T::staticMetaObject.className()), name);
    QTest::qFail(qPrintable(missing), caller.File, caller.Line);
    return nullptr;
}

// Clicks window's widget of that name with the left button, as a player does;
// false, with the test failed as above, when Child finds none.
inline bool ClickChild(const QObject& window, const QString& name, TCallSite caller = {})
{
    QWidget* widget = Child<QWidget>(window, name, caller);
    if (widget)
        QTest::mouseClick(widget, Qt::LeftButton);
    return widget;
}
