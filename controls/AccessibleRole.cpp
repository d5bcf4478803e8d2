/*
 * Keeps a table from widget class name to a function that chooses the accessible role, and answers
 * Qt's requests for accessible interfaces from it. The public functions all end in Install, which
 * fills the table; RoleAccessible later looks the class up and builds the interface.
 */
#include "AccessibleRole.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QHash>
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include <functional>

namespace {

using TRoleOf = std::function<QAccessible::Role(const QWidget&)>;

// Only the user-interface thread asks for and installs roles.
QHash<QString, TRoleOf>& Roles()
{
    static QHash<QString, TRoleOf> roles;
    return roles;
}

QAccessibleInterface* RoleAccessible(const QString& className, QObject* object)
{
    const auto role = Roles().constFind(className);
    // Returning null tells Qt that this factory does not serve the object, so that it can look
    // further.
    if (role == Roles().cend() || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return new QAccessibleWidget(widget, (*role)(*widget));
}

void Install(const QMetaObject& type, TRoleOf roleOf)
{
    // The static's initializer runs once, so one factory serves all the classes in the table.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(RoleAccessible), true);
    Roles().insert(QString::fromLatin1(type.className()), std::move(roleOf));
}

QAccessible::Role FrameRole(const QWidget& widget)
{
    const QFrame::Shape shape = static_cast<const QFrame&>(widget).frameShape();
    return shape == QFrame::HLine || shape == QFrame::VLine ? QAccessible::Separator : QAccessible::Pane;
}

}  // namespace

void InstallAccessibleRole(const QMetaObject& type, QAccessible::Role role)
{
    Install(type, [role](const QWidget&) { return role; });
}

void InstallAccessibleRole(const QMetaObject& type, QAccessible::Role (*roleOf)(const QWidget& widget))
{
    Install(type, roleOf);
}

void InstallFrameRoles()
{
    InstallAccessibleRole(QFrame::staticMetaObject, FrameRole);
}
