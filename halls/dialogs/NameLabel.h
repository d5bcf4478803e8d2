#pragma once

#include <QLabel>

class QPaintEvent;
class QString;
class QWidget;

// A label whose text is a lead (a place number, say) and a player's name in
// any script. Its text is the lead and the name as they are; it shows the name
// as a run isolated from the lead, so that a right-to-left name neither takes
// the lead into its own direction nor turns the label's alignment.
class TNameLabel : public QLabel {
    Q_OBJECT

public:
    TNameLabel(const QString& lead, const QString& name, QWidget* parent);

    // The baseline and the height of its one line, from its top, as the fonts
    // that draw the text lay it out, fallback fonts included.
    [[nodiscard]] qreal LineAscent() const;
    [[nodiscard]] int LineHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QString ShownText() const;

    qsizetype FLeadLength;
};
