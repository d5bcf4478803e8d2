/*
 * Gives widgets an accessible role by class name: InstallAccessibleRole fills a table, and the
 * factory registered with Qt looks each object's class up in it.
 */
#include "AccessibleRole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QString>
#include <QWidget>

namespace {

// Only the user-interface thread asks for and installs roles.
QHash<QString, QAccessible::Role>& Roles()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface* RoleAccessible(const QString& className, QObject* object)
{
    const auto role = Roles().constFind(className);
    // Returning null leaves the object to Qt's other factories.
    if (role == Roles().cend() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *role);
}

}  // namespace

void InstallAccessibleRole(const QMetaObject& type, QAccessible::Role role)
{
    // A static initialiser runs once, so repeated calls register the factory a single time.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(RoleAccessible), true);
    Roles().insert(QString::fromLatin1(type.className()), role);
}
