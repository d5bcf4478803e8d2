#include "NameLabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

#include <utility>

namespace {

constexpr QChar FirstStrongIsolate(0x2068), PopDirectionalIsolate(0x2069);

// The lead comes first, whatever the name's script and the window's direction,
// as the places of the columns are the same in both.
constexpr Qt::Alignment ShownAlignment = Qt::AlignLeft | Qt::AlignTop;
constexpr int ShownFlags = ShownAlignment | Qt::TextForceLeftToRight;

// The ascent and the height of text laid out as one line in font.
std::pair<qreal, qreal> LineMetrics(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {line.ascent(), line.height()};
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
    return all.left(FLeadLength) + FirstStrongIsolate + all.mid(FLeadLength) + PopDirectionalIsolate;
}

qreal TNameLabel::LineAscent() const
{
    return LineMetrics(ShownText(), font()).first;
}

int TNameLabel::LineHeight() const
{
    return qCeil(LineMetrics(ShownText(), font()).second);
}

void TNameLabel::paintEvent(QPaintEvent* /*event*/)
{
    // The label's own painting, with the isolated name and the lead's direction.
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), ShownFlags, palette(), isEnabled(), ShownText(), foregroundRole());
}
