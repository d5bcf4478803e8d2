#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QColor;
class QEvent;
class QPainter;
class QPaintEvent;

enum TCounterType { ctSmall, ctTraditional, ctTypographical, ctLed, ctGold, ctUserdefined };

// Shows a string of decimal digits as pictures cut from a strip of ten digit
// images, right-aligned in NumDigits cells, the cells left of the value showing
// the digit 0. It paints every pixel it covers and never takes the focus.
class TCounter : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxDigits = 20;

    explicit TCounter(QWidget* parent = nullptr);

    // When on, NumDigits grows to the length of Value (it never shrinks by itself).
    [[nodiscard]] bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

    // Which strip to use. ctUserdefined is refused while UserBitmap is empty.
    [[nodiscard]] TCounterType CounterType() const { return FCounterType; }
    void SetCounterType(TCounterType value);

    // The number of digit cells, 1 … MaxDigits (other values are brought into
    // that range). Unless Stretch is on, the width follows DigitsWidth.
    [[nodiscard]] int NumDigits() const { return FNumDigits; }
    void SetNumDigits(int value);

    // When on, the picture is stretched over the whole control, whose size is then
    // left alone; switching it off sizes the control to the cells.
    [[nodiscard]] bool Stretch() const { return FStretch; }
    void SetStretch(bool value);

    // The strip of ctUserdefined: ten equally wide cells holding 0 … 9. Setting a
    // non-empty picture selects ctUserdefined; when that type is already chosen,
    // the new picture shows only after the strip is next loaded.
    [[nodiscard]] const QPixmap& UserBitmap() const { return FUserBitmap; }
    void SetUserBitmap(const QPixmap& value);

    // The digits shown, at most MaxDigits characters: longer text is cut to its
    // first MaxDigits. Throws std::invalid_argument, leaving the value as it was,
    // when the text holds anything but the characters 0 … 9. A value longer than
    // NumDigits (possible only with AutoSize off) shows its last NumDigits digits.
    [[nodiscard]] const QString& Value() const { return FValue; }
    void SetValue(const QString& value);

    // What the value counts, for a screen reader: the accessible name is the
    // number shown followed by one (for 1) or many ("12 seconds", "1 second");
    // with both empty, the number alone.
    void SetValueUnit(const QString& one, const QString& many);
    // Instead of a unit, the whole name from the number shown, so that a
    // translation picks its language's plural form ("%n seconds"). A number
    // beyond an int is read as its digits alone.
    void SetValuePhrase(std::function<QString(int)> phrase);

    // Whether the control's tool tip is shown.
    [[nodiscard]] bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);

    // The width of the cells: (strip width div 10) × NumDigits.
    [[nodiscard]] int DigitsWidth() const;

    // Takes the strip of CounterType and its cell size; a strip of the art is
    // read only when the counter is first painted.
    void LoadDigits();

    // The picture composed by the last painting, NumDigits cells wide.
    [[nodiscard]] const QPixmap& BufferBitmap() const { return FBufferBitmap; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void PaintBackground(QPainter& p);
    void PaintDigits(QPainter& p);
    void CopyCell(QPainter& p, int digit, int cell);
    void UpdateAccessibleName();
    [[nodiscard]] QColor BackgroundColor() const;
    [[nodiscard]] int CellWidth() const { return FDigitRect.width(); }
    [[nodiscard]] int CellHeight() const { return FDigitRect.height(); }

    // Declared so that destruction frees the strip, then the buffer, then the
    // user bitmap.
    QPixmap FUserBitmap;
    QPixmap FBufferBitmap;
    QPixmap FDigitBitmap;
    QRect FDigitRect;
    QString FValue;
    QString FUnitOne;
    QString FUnitMany;
    std::function<QString(int)> FPhrase;
    TCounterType FCounterType = ctSmall;
    int FNumDigits = 0;
    bool FAutoSize = false;
    bool FStretch = false;
    bool FShowHint = true;
};
