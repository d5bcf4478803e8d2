/*
 * Gives Qt an accessible interface for menus made up wholly of radio items, with the menu's
 * actions as its children. The factory decides whether a menu qualifies; the interface then reads
 * the action list afresh on each call and keeps no copy. Child lookups by index, position or focus
 * find a QAction first and then ask Qt for that action's interface.
 */
#include "ChoiceMenuAccessible.h"

#include "RadioItemAccessible.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <algorithm>

namespace {

bool IsRadioItem(const QAction* item)
{
    return item->isCheckable() && item->actionGroup();
}

QAccessibleInterface* ChoiceMenuFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(QMenu::staticMetaObject.className()))
        return nullptr;
    auto* menu = qobject_cast<QMenu*>(object);
    // The test for an empty menu is needed because all_of is true for an empty list.
    if (!menu || menu->actions().isEmpty()
        || !std::all_of(menu->actions().cbegin(), menu->actions().cend(), IsRadioItem))
        return nullptr;
    return new TChoiceMenuAccessible(menu);
}

}  // namespace

TChoiceMenuAccessible::TChoiceMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu)
{
}

void TChoiceMenuAccessible::Install()
{
    // The items need their own interface too, so installing the menus brings it along.
    TRadioItemAccessible::Install();
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(ChoiceMenuFactory), true);
}

QMenu* TChoiceMenuAccessible::Menu() const
{
    return static_cast<QMenu*>(widget());
}

QAccessibleInterface* TChoiceMenuAccessible::parent() const
{
    // The item that opens the menu, as its own menu or menu bar tells it.
    QAction* opener = Menu()->menuAction();
    // An action can be shown in several places. Only a menu or menu bar counts as the holder, and
    // the first one that yields an item is taken; failing that, the base class answers.
    for (QObject* shown : opener->associatedObjects()) {
        auto* holder = qobject_cast<QWidget*>(shown);
        if (!holder || (!qobject_cast<QMenu*>(holder) && !qobject_cast<QMenuBar*>(holder)))
            continue;
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(holder))
            if (QAccessibleInterface* item = face->child(holder->actions().indexOf(opener)))
                return item;
    }
    return QAccessibleWidget::parent();
}

QAccessibleInterface* TChoiceMenuAccessible::child(int index) const
{
    // An index out of range gives a null action from value, and so a null interface.
    return QAccessible::queryAccessibleInterface(Menu()->actions().value(index));
}

int TChoiceMenuAccessible::childCount() const
{
    return static_cast<int>(Menu()->actions().size());
}

int TChoiceMenuAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // An interface whose object is not an action becomes null in the cast and is not found, which
    // gives -1.
    return child ? static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
}

QAccessibleInterface* TChoiceMenuAccessible::childAt(int x, int y) const
{
    QAction* item = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QAccessibleInterface* TChoiceMenuAccessible::focusChild() const
{
    QAction* active = Menu()->activeAction();
    return active ? QAccessible::queryAccessibleInterface(active) : nullptr;
}

QString TChoiceMenuAccessible::text(QAccessible::Text t) const
{
    // A name set on the menu explicitly wins over its title.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return TRadioItemAccessible::SpokenCaption(Menu()->title());
    return QAccessibleWidget::text(t);
}
