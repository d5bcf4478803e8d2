#pragma once

#include <QWidget>

class QPaintEvent;

// The keyboard's place on the board: a ring laid over one cell button. It
// lets every mouse event through to the button beneath and never takes the
// focus, so the buttons' looks and their clicks stay as they are.
class TCellCursor : public QWidget {
    Q_OBJECT

public:
    explicit TCellCursor(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
