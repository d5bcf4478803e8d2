#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// The descendant of window with the given object name and type, any of that
// type when name is empty. Descendants of the windows it owns (its dialogs,
// not its menus) are theirs, not its own: both may have a "SoftButt1". A
// missing one ends the test run with its name, since nothing can go on
// without it.
template <typename T>
[[nodiscard]] T* Child(const QObject& window, const QString& name = QString())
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
    qFatal("%s \"%s\" has no %s named \"%s\"", window.metaObject()->className(), qPrintable(window.objectName()),
           T::staticMetaObject.className(), qPrintable(name));
}
