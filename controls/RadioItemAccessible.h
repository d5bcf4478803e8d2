#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>

class QAction;
class QMenu;

// What a screen reader is told of a checkable menu item of an action group:
// one choice of several, read as a radio item. The menu still draws it with
// the check mark its group's policy gives it; Qt's own interface would read
// it as a plain menu item with a check.
class TRadioItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit TRadioItemAccessible(QAction* item);

    // Makes every checkable item of an action group read through this interface.
    static void Install();

    // A caption as spoken: the mnemonic's ampersand gone, a doubled one halved.
    [[nodiscard]] static QString SpokenCaption(QString caption);

    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QObject* object() const override;
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // The menu that shows the item, or null once none does.
    [[nodiscard]] QMenu* Menu() const;

    QPointer<QAction> FItem;
};
