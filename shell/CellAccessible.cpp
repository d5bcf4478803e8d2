/*
 * Answers a screen reader's questions about a cell button. A factory hands Qt the interface, which
 * reads the checked and pressed marks from the live button at each query and turns a press into a
 * click.
 */
#include "CellAccessible.h"

#include "CellButton.h"

#include <QString>
#include <QStringList>

namespace {

QAccessibleInterface* CellFactory(const QString& className, QObject* object)
{
    // Null leaves other classes to the remaining factories.
    if (className != QLatin1String(TCellButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<TCellButton*>(object);
    return button ? new TCellAccessible(button) : nullptr;
}

}  // namespace

TCellAccessible::TCellAccessible(TCellButton* button) : QAccessibleWidget(button, QAccessible::CheckBox)
{
}

void TCellAccessible::Install()
{
    // The static's initialiser runs once, so the call each cell button's constructor makes adds a
    // single factory.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(CellFactory), true);
}

TCellButton* TCellAccessible::Button() const
{
    return static_cast<TCellButton*>(widget());
}

QAccessible::State TCellAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->ShowsSet();
    state.pressed = Button()->isDown();
    return state;
}

QStringList TCellAccessible::actionNames() const
{
    QStringList names;
    // A disabled cell offers no press; doAction makes the same test.
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void TCellAccessible::doAction(const QString& actionName)
{
    // Clicked a moment later, as Qt's own buttons are: a win opens a modal
    // dialog, which must not keep the screen reader's call waiting.
    if (actionName == pressAction() && widget()->isEnabled())
        Button()->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}
