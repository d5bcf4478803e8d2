#include "SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// The value of a text made of ASCII digits only, saturated at INT_MAX;
// nothing for any other text, the empty one included.
std::optional<int> DigitsValue(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    long long value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = std::min<long long>(value * 10 + (c.unicode() - u'0'), INT_MAX);
    }
    return static_cast<int>(value);
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent), FBeep(&QApplication::beep)
{
}

int TSpinEdit::TypedValue() const
{
    return DigitsValue(cleanText()).value_or(minimum());
}

// Digits out of range are only on their way to a number: the edit takes
// them, and the range applies once the player leaves the edit.
QValidator::State TSpinEdit::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    if (input.isEmpty())
        return QValidator::Intermediate;
    const std::optional<int> value = DigitsValue(input);
    if (!value)
        return QValidator::Invalid;
    return *value >= minimum() && *value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& input) const
{
    input = QString::number(std::clamp(DigitsValue(input).value_or(minimum()), minimum(), maximum()));
}

int TSpinEdit::valueFromText(const QString& text) const
{
    return std::clamp(DigitsValue(text).value_or(minimum()), minimum(), maximum());
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        FBeep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}
