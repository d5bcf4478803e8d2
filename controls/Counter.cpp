/*
 * Draws a digit string as a row of pictures cut from one strip. The setters keep the type, cell
 * count and value in step: a longer value can widen the counter through SetNumDigits, and a new
 * type reloads the strip's measures through LoadDigits. Painting reads an art strip when it is
 * first needed, composes the row in FBufferBitmap and then copies that to the widget. The
 * accessible name is rebuilt whenever the value, the cell count or the wording changes, so it
 * follows what the cells show.
 */
#include "Counter.h"

#include "AccessibleRole.h"
#include "Art.h"

#include <QColor>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A strip holds the digits 0 … 9 side by side in cells of one width.
constexpr int DigitsInStrip = 10;

// A user-defined strip has no name in the art, so it gives an empty string.
QString StripName(TCounterType type)
{
    switch (type) {
    case ctSmall:
        return QStringLiteral("SMALL");
    case ctTraditional:
        return QStringLiteral("TRAD");
    case ctTypographical:
        return QStringLiteral("TYPO");
    case ctLed:
        return QStringLiteral("LED");
    case ctGold:
        return QStringLiteral("GOLD");
    case ctUserdefined:
        break;
    }
    return {};
}

// A cast can put other numbers into the enum. The test relies on ctSmall being the first
// enumerator and ctUserdefined the last.
bool IsCounterType(TCounterType type)
{
    return type >= ctSmall && type <= ctUserdefined;
}

}  // namespace

TCounter::TCounter(QWidget* parent) : QWidget(parent)
{
    // A screen reader reads the counter as a label whose name is the number shown.
    InstallAccessibleRole(staticMetaObject, QAccessible::StaticText);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The type comes first, because it loads the cell size from which SetNumDigits works out the
    // width.
    SetCounterType(ctTraditional);
    SetNumDigits(8);
    SetAutoSize(true);
    SetStretch(false);
    SetValue(QStringLiteral("0"));
    LoadDigits();
    // SetStretch(false) above returns at once, as the flag is already false, so the height has to
    // be set here.
    resize(width(), CellHeight());
}

void TCounter::SetAutoSize(bool value)
{
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    if (FAutoSize && FNumDigits < FValue.size())
        SetNumDigits(static_cast<int>(FValue.size()));
}

void TCounter::SetCounterType(TCounterType value)
{
    if (!IsCounterType(value))
        throw std::invalid_argument("TCounter: " + std::to_string(static_cast<int>(value)) + " is not a counter type");
    if (value == ctUserdefined && FUserBitmap.isNull())
        return;
    if (value == FCounterType)
        return;
    FCounterType = value;
    LoadDigits();
    update();
}

void TCounter::SetNumDigits(int value)
{
    value = std::clamp(value, 1, MaxDigits);
    if (value == FNumDigits)
        return;
    // With AutoSize on, the count cannot fall below the value's length: asking for 3 cells while
    // "12345" is shown gives 5.
    FNumDigits = FAutoSize && value < FValue.size() ? static_cast<int>(FValue.size()) : value;
    UpdateAccessibleName();
    updateGeometry();
    if (!FStretch)
        resize(DigitsWidth(), height());
}

void TCounter::SetStretch(bool value)
{
    if (value == FStretch)
        return;
    FStretch = value;
    if (!FStretch)
        resize(FNumDigits * CellWidth(), CellHeight());
    update();
}

void TCounter::SetUserBitmap(const QPixmap& value)
{
    FUserBitmap = value;
    SetCounterType(ctUserdefined);
}

void TCounter::SetValue(const QString& value)
{
    // The whole text is checked before it is cut, so a letter beyond the first MaxDigits
    // characters is refused too.
    for (const QChar c : value)
        if (c < u'0' || c > u'9')
            throw std::invalid_argument("TCounter: the value \"" + value.toStdString() + "\" holds '"
                                        + QString(c).toStdString() + "', which is not a digit 0-9");
    const QString kept = value.left(MaxDigits);
    if (kept == FValue)
        return;
    FValue = kept;
    // FValue must already hold the new text, because SetNumDigits compares the count with its
    // length.
    if (FAutoSize && FNumDigits < FValue.size())
        SetNumDigits(static_cast<int>(FValue.size()));
    UpdateAccessibleName();
    update();
}

void TCounter::SetValueUnit(const QString& one, const QString& many)
{
    FUnitOne = one;
    FUnitMany = many;
    UpdateAccessibleName();
}

void TCounter::SetValuePhrase(std::function<QString(int)> phrase)
{
    FPhrase = std::move(phrase);
    UpdateAccessibleName();
}

void TCounter::UpdateAccessibleName()
{
    // The number the cells show: a value longer than the cells loses its
    // first digits, and the leading zeros are not read out.
    QStringView shown(FValue);
    if (shown.size() > FNumDigits)
        shown = shown.right(FNumDigits);
    // The last digit is kept even if it is 0: "007" is read as 7 and "000" as 0.
    while (shown.size() > 1 && shown.front() == u'0')
        shown = shown.mid(1);
    QString name = shown.isEmpty() ? QStringLiteral("0") : shown.toString();
    if (FPhrase) {
        bool fits = false;
        const int number = name.toInt(&fits);
        setAccessibleName(fits ? FPhrase(number) : name);
        return;
    }
    // The comparison comes after the zeros are dropped, so "001" also takes the singular.
    const QString& unit = name == QLatin1String("1") ? FUnitOne : FUnitMany;
    if (!unit.isEmpty())
        name += QLatin1Char(' ') + unit;
    setAccessibleName(name);
}

void TCounter::SetShowHint(bool value)
{
    FShowHint = value;
}

int TCounter::DigitsWidth() const
{
    return CellWidth() * FNumDigits;
}

void TCounter::LoadDigits()
{
    // A strip of the art is read at the first paint; its size is known without it.
    FDigitBitmap = FCounterType == ctUserdefined ? FUserBitmap : QPixmap();
    const QSizeF strip =
        FCounterType == ctUserdefined ? FUserBitmap.deviceIndependentSize() : QSizeF(ArtSize(StripName(FCounterType)));
    // The cell size is in logical pixels and the division drops the remainder: strips 130 and 135
    // wide both give cells of 13.
    FDigitRect = QRect(0, 0, static_cast<int>(strip.width()) / DigitsInStrip, static_cast<int>(strip.height()));
}

QSize TCounter::sizeHint() const
{
    return {DigitsWidth(), CellHeight()};
}

bool TCounter::event(QEvent* e)
{
    // An ignored tool tip event goes on to the parent widget, which may show its own tip.
    if (e->type() == QEvent::ToolTip && !FShowHint) {
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}

QColor TCounter::BackgroundColor() const
{
    const QWidget* from = parentWidget() != nullptr ? parentWidget() : this;
    return from->palette().color(from->backgroundRole());
}

void TCounter::paintEvent(QPaintEvent* /*e*/)
{
    if (FDigitBitmap.isNull() && FCounterType != ctUserdefined)
        FDigitBitmap = ArtPixmap(StripName(FCounterType));
    const QSize size(FNumDigits * CellWidth(), CellHeight());
    if (size.isEmpty()) {
        FBufferBitmap = QPixmap();
    } else {
        const qreal ratio = FDigitBitmap.devicePixelRatio();
        // The buffer has the strip's own pixel density, so digits are copied into it without
        // scaling. At a ratio of 2, eight cells of 13 × 23 need 208 × 46 pixels. It is made anew
        // only when its size or ratio changes.
        if (FBufferBitmap.size() != size * ratio || FBufferBitmap.devicePixelRatio() != ratio) {
            FBufferBitmap = QPixmap(size * ratio);
            FBufferBitmap.setDevicePixelRatio(ratio);
        }
        QPainter buffer(&FBufferBitmap);
        PaintBackground(buffer);
        PaintDigits(buffer);
    }

    QPainter p(this);
    if (FStretch && !FBufferBitmap.isNull()) {
        p.drawPixmap(rect(), FBufferBitmap);
        return;
    }
    // The buffer may be smaller than the control (after a change to a narrower
    // strip, or when the control was sized by hand); the rest would otherwise
    // show stale pixels, since the control claims to paint all of itself.
    p.drawPixmap(0, 0, FBufferBitmap);
    const QRegion rest = QRegion(rect()) - QRegion(QRect(QPoint(0, 0), size));
    for (const QRect& r : rest)
        p.fillRect(r, BackgroundColor());
}

void TCounter::PaintBackground(QPainter& p)
{
    p.fillRect(rect(), BackgroundColor());
    // Fills the cells left of the value with zeros: "42" in 8 cells leaves cells 0 to 5. If the
    // value is as long as the row or longer, the loop does not run.
    for (int i = 0; i < FNumDigits - FValue.size(); ++i)
        CopyCell(p, 0, i);
}

void TCounter::PaintDigits(QPainter& p)
{
    // Negative when the value is longer than the row. "12345" in 3 cells gives -2, so the first
    // two digits are skipped and 345 is shown.
    const int leading = FNumDigits - static_cast<int>(FValue.size());
    for (int i = 0; i < FValue.size(); ++i)
        if (i + leading >= 0)
            CopyCell(p, FValue.at(i).unicode() - u'0', i + leading);
}

void TCounter::CopyCell(QPainter& p, int digit, int cell)
{
    const int w = CellWidth(), h = CellHeight();
    const qreal ratio = FDigitBitmap.devicePixelRatio();
    // The target is in logical pixels, but the source is in the strip's device pixels, hence the
    // ratio. With cells 13 wide and a ratio of 2, digit 3 for cell 5 is read from x = 78, 26 wide,
    // and drawn at x = 65, 13 wide.
    p.drawPixmap(QRectF(cell * w, 0, w, h), FDigitBitmap, QRectF(digit * w * ratio, 0, w * ratio, h * ratio));
}
