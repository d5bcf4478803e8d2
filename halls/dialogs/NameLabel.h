#pragma once

#include <QLabel>

class QPaintEvent;
class QString;
class QWidget;

// A label whose text is a lead (a place number, say) and a player's name in
// any script. Its text is the lead and the name as they are; it shows a name
// with right-to-left letters or directional controls as a run isolated from
// the lead (U+2068 … U+2069), so that the name neither takes the lead into its
// own direction nor turns the label's alignment. The line takes the label's
// layout direction: the lead starts it, at the left or at the right.
class TNameLabel : public QLabel {
    Q_OBJECT

public:
    TNameLabel(const QString& lead, const QString& name, QWidget* parent);

    // A script whose font is taller than the label's own lowers the line's
    // baseline: by this many whole pixels, which a label beside it can follow.
    [[nodiscard]] int Lowered() const;
    // The height of its one line, as the fonts that draw the text lay it out,
    // fallback fonts included.
    [[nodiscard]] int LineHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QString ShownText() const;
    // How far the line's baseline lies below the font's own, in its layout.
    [[nodiscard]] qreal Lowering() const;

    qsizetype FLeadLength;
};
