#include "CodePointLimit.h"

#include <QLineEdit>

#include <algorithm>

namespace {

[[nodiscard]] bool PairAt(QStringView text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

// The length in UTF-16 units of the first count code points of text.
[[nodiscard]] qsizetype UnitsOf(QStringView text, qsizetype count)
{
    qsizetype i = 0;
    for (; i < text.size() && count > 0; --count)
        i += PairAt(text, i) ? 2 : 1;
    return i;
}

// A pair counts as one code point, and so does a lone surrogate.
[[nodiscard]] qsizetype CodePoints(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++count)
        i += PairAt(text, i) ? 2 : 1;
    return count;
}

}  // namespace

TCodePointLimit::TCodePointLimit(QLineEdit* edit, int maxCodePoints)
    : QValidator(edit),
      FMaxCodePoints(maxCodePoints),
      FHeld(edit->text())
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { FHeld = text; });
    edit->setValidator(this);
}

QValidator::State TCodePointLimit::validate(QString& input, int& pos) const
{
    if (CodePoints(input) <= FMaxCodePoints)
        return Acceptable;

    // What the change put in lies between the start and the end that the new
    // text shares with the held one, neither boundary inside a pair.
    const qsizetype shortest = std::min(FHeld.size(), input.size());
    qsizetype head = 0;
    while (head < shortest && FHeld[head] == input[head])
        ++head;
    if (head > 0 && PairAt(input, head - 1))
        --head;
    qsizetype tail = 0;
    while (tail < shortest - head && FHeld[FHeld.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    if (tail > 0 && PairAt(input, input.size() - tail - 1))
        --tail;

    const QStringView text(input);
    const qsizetype room = FMaxCodePoints - CodePoints(text.first(head)) - CodePoints(text.last(tail));
    if (room < 0) {
        // The held text was over the limit already: it was set before the
        // limit was installed.
        input.truncate(UnitsOf(text, FMaxCodePoints));
        pos = std::min(pos, int(input.size()));
        return Acceptable;
    }
    const QStringView added = text.sliced(head, text.size() - head - tail);
    const qsizetype kept = UnitsOf(added, room);
    QString cut;
    cut.reserve(head + kept + tail);
    cut.append(text.first(head)).append(added.first(kept)).append(text.last(tail));
    input = cut;
    pos = int(head + kept);
    return Acceptable;
}
