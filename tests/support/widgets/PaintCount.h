#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Counts the paint events one widget receives from its construction on.
class TPaintCount : public QObject {
public:
    explicit TPaintCount(QWidget& widget);

    [[nodiscard]] int Paints() const { return FPaints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FPaints = 0;
};

// Waits until the shown window has made every repaint asked of it so far.
// It asks for a repaint of one pixel of its own that no child covers, and the
// window paints that together with whatever else is due; so a widget that
// has not been painted once this returns was not going to be. False when the
// window has no such pixel or its paint did not come.
[[nodiscard]] bool FlushPaints(QWidget& window);
