#pragma once

#include <QAccessibleWidget>

class TCellButton;

// What a screen reader is told of a cell: a toggle button, checked while the
// cell shows the green X, pressed as the mouse clicks it. Qt's own interface
// would read a checkable button as one whose toggle flips it alone, without
// the move; the cell's button is never checkable itself, so that it looks
// and clicks as before.
class TCellAccessible : public QAccessibleWidget {
public:
    explicit TCellAccessible(TCellButton* button);

    // Makes every cell button read through this interface.
    static void Install();

    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    [[nodiscard]] TCellButton* Button() const;
};
