#include "NameLabel.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

constexpr QChar FirstStrongIsolate(0x2068), PopDirectionalIsolate(0x2069);

// The lead comes first in the window's direction, whatever the name's script,
// as the row's columns are mirrored with the window.
constexpr Qt::Alignment ShownAlignment = Qt::AlignLeft | Qt::AlignTop;

// Whether c is right-to-left or a directional control, either of which could
// carry the text around it into another direction.
bool TurnsDirection(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// The ascent and the descent of text laid out as one line in font.
std::pair<qreal, qreal> LineMetrics(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {line.ascent(), line.descent()};
}

}  // namespace

TNameLabel::TNameLabel(const QString& lead, const QString& name, QWidget* parent)
    : QLabel(parent),
      FLeadLength(lead.size())
{
    setTextFormat(Qt::PlainText);
    setAlignment(ShownAlignment);
    setText(lead + name);
}

QString TNameLabel::ShownText() const
{
    const QString all = text();
    const QStringView name = QStringView(all).mid(FLeadLength);
    // A name of left-to-right and neutral characters alone cannot move the
    // lead; it is drawn as it always was, still kerned to the blank before it.
    const QList<uint> characters = name.toUcs4();
    if (std::none_of(characters.begin(), characters.end(), TurnsDirection))
        return all;
    return all.left(FLeadLength) + FirstStrongIsolate + name.toString() + PopDirectionalIsolate;
}

qreal TNameLabel::Lowering() const
{
    return LineMetrics(ShownText(), font()).first - QFontMetricsF(font()).ascent();
}

int TNameLabel::Lowered() const
{
    return qRound(Lowering());
}

int TNameLabel::LineHeight() const
{
    const auto [ascent, descent] = LineMetrics(ShownText(), font());
    return qCeil(ascent + descent + Lowered() - Lowering());
}

void TNameLabel::paintEvent(QPaintEvent* /*event*/)
{
    // The label's own painting, with the isolated name and the lead's direction.
    QPainter painter(this);
    // Whole pixels, as the labels beside it are lowered by.
    const qreal lowering = Lowering();
    painter.translate(0, qRound(lowering) - lowering);
    const Qt::LayoutDirection direction = layoutDirection();
    const int flags = int(QStyle::visualAlignment(direction, ShownAlignment))
                      | (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), ShownText(), foregroundRole());
}
