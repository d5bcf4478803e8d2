#pragma once

#include <QToolButton>

#include <cstdint>

class QEvent;
class QPaintEvent;

// The toolkit's plain picture button for one cell: no focus, CellButtonSide
// square, its picture filling it but for the bevel. A board shows up to 400 of
// them and a new game repaints them all, so each look (picture and state) is
// drawn by the style once, on the ground of the button's parent, and then
// copied.
class TCellButton : public QToolButton {
    Q_OBJECT

public:
    explicit TCellButton(QWidget* parent = nullptr);

    // Whether the cell shows the green X: a screen reader reads it as the
    // button's checked state, and hears each change.
    [[nodiscard]] bool ShowsSet() const { return FShowsSet; }
    void SetShowsSet(bool set);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A fingerprint of every colour of the palette, in all its groups; kept
    // from one palette change to the next, since a paint must stay cheap.
    std::uint64_t FPaletteKey = 0;
    bool FShowsSet = false;
};
