#pragma once

#include <QFrame>

class QPaintEvent;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A panel with a soft three-dimensional frame that follows its outer bevel:
// none draws no frame, lowered the sunken one, raised and space the raised one.
// Its ground is filled with its palette's window colour.
class TSoftPann : public QFrame {
    Q_OBJECT

public:
    using TBevelCut = ::TBevelCut;
    using enum ::TBevelCut;

    explicit TSoftPann(QWidget* parent = nullptr);

    [[nodiscard]] TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TBevelCut FBevelOuter = bvRaised;
};
