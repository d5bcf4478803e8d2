#pragma once

#include <QAccessibleWidget>

class QMenu;

// What a screen reader is told of a menu whose every item is a radio item
// (TRadioItemAccessible): a popup menu whose children are those items, each
// at its own index. Qt's own menu interface counts only plain menu items as
// its children, and a screen reader ignores an item its parent disowns.
class TChoiceMenuAccessible : public QAccessibleWidget {
public:
    explicit TChoiceMenuAccessible(QMenu* menu);

    // Makes every menu of radio items read through this interface.
    static void Install();

    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;

private:
    [[nodiscard]] QMenu* Menu() const;
};
