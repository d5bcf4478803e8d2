/*
 * Presents a checkable action of an action group to assistive technology as a childless radio
 * button inside its menu. Qt consults the factory once Install has registered it, and a null
 * result leaves the object to Qt's other handling. Parent, position and visibility are looked up
 * through the menu at each call, while caption, check mark and triggering come from the action.
 * The action is held by a guarded pointer, so an interface that outlives it turns invalid instead
 * of dangling.
 */
#include "RadioItemAccessible.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWindow>

namespace {

QAccessibleInterface* RadioItemFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(QAction::staticMetaObject.className()))
        return nullptr;
    auto* item = qobject_cast<QAction*>(object);
    if (!item || !item->isCheckable() || !item->actionGroup())
        return nullptr;
    return new TRadioItemAccessible(item);
}

}  // namespace

TRadioItemAccessible::TRadioItemAccessible(QAction* item) : FItem(item)
{
}

void TRadioItemAccessible::Install()
{
    // The static runs the registration on the first call only; the comma supplies a value to
    // store, because installFactory returns void.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(RadioItemFactory), true);
}

QString TRadioItemAccessible::SpokenCaption(QString caption)
{
    // Removing an ampersand moves the next character to i, which ++i then steps over, so the
    // second of a pair survives: "Save && &Quit" becomes "Save & Quit".
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption.at(i) == u'&')
            caption.remove(i, 1);
    return caption;
}

QMenu* TRadioItemAccessible::Menu() const
{
    if (!FItem)
        return nullptr;
    // An action put in several menus is described by the first one listed.
    for (QObject* shown : FItem->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shown))
            return menu;
    return nullptr;
}

bool TRadioItemAccessible::isValid() const
{
    return FItem && Menu();
}

QObject* TRadioItemAccessible::object() const
{
    return FItem;
}

QWindow* TRadioItemAccessible::window() const
{
    QMenu* menu = Menu();
    return menu && menu->window() ? menu->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TRadioItemAccessible::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

QAccessibleInterface* TRadioItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(Menu());
}

QAccessibleInterface* TRadioItemAccessible::child(int /*index*/) const
{
    return nullptr;
}

int TRadioItemAccessible::childCount() const
{
    return 0;
}

int TRadioItemAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    return -1;
}

QString TRadioItemAccessible::text(QAccessible::Text t) const
{
    if (!FItem)
        return {};
    switch (t) {
    case QAccessible::Name:
        return SpokenCaption(FItem->text());
    case QAccessible::Accelerator:
        return FItem->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

void TRadioItemAccessible::setText(QAccessible::Text /*t*/, const QString& /*text*/)
{
}

QRect TRadioItemAccessible::rect() const
{
    QMenu* menu = Menu();
    if (!menu)
        return {};
    const QRect place = menu->actionGeometry(FItem);
    // actionGeometry is relative to the menu, while accessibility wants screen coordinates: an
    // item at (0, 22) in a menu at (300, 100) is reported at (300, 122).
    return place.translated(menu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role TRadioItemAccessible::role() const
{
    return QAccessible::RadioButton;
}

QAccessible::State TRadioItemAccessible::state() const
{
    QAccessible::State state;
    QMenu* menu = Menu();
    if (!FItem || !menu) {
        state.invisible = true;
        return state;
    }
    state.invisible = !menu->isVisible() || !FItem->isVisible();
    state.focused = menu->activeAction() == FItem;
    state.focusable = true;
    state.disabled = !FItem->isEnabled();
    state.checkable = true;
    state.checked = FItem->isChecked();
    return state;
}

void* TRadioItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the pointer turns into void*, since the action interface is a
    // second base with its own address inside the object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList TRadioItemAccessible::actionNames() const
{
    if (!FItem || !FItem->isEnabled())
        return {};
    return {pressAction()};
}

void TRadioItemAccessible::doAction(const QString& actionName)
{
    if (FItem && FItem->isEnabled() && actionName == pressAction())
        FItem->trigger();
}

QStringList TRadioItemAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction())
        return {};
    const QString key = text(QAccessible::Accelerator);
    return key.isEmpty() ? QStringList() : QStringList{key};
}
