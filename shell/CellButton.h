#pragma once

#include <QToolButton>

class QPaintEvent;

// The toolkit's plain picture button for one cell: no focus, 34 × 34, its
// 30 × 30 picture filling it but for the bevel. A board shows up to 400 of
// them and a click repaints 39, so each look (picture and state) is drawn
// by the style once, on the ground of the button's parent, and then copied.
class TCellButton : public QToolButton {
    Q_OBJECT

public:
    explicit TCellButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
