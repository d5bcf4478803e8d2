/*
 * Turns text into outlines of one font and places them in boxes. Outline gives the raw shape with
 * its baseline at y = 0, and FitTransform works out the single mapping from there into a box.
 * Fitted, FittedLetter and FittedHeight all go through that mapping, so a letter's bounds and the
 * measured height agree with the outline that is painted. Digit has a scale of its own, common to
 * the ten digits.
 */
#include "Glyphs.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>

#include <algorithm>
#include <limits>
#include <stdexcept>

TGlyphs::TGlyphs(const QString& fontFile, int weight, const QString& family)
{
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty() || (!family.isEmpty() && !families.contains(family)))
        throw std::runtime_error("cannot load the font file " + fontFile.toStdString()
                                 + (family.isEmpty() ? std::string() : " with " + family.toStdString()));
    FFont = QFont(family.isEmpty() ? families.first() : family);
    FFont.setPixelSize(200);
    FFont.setWeight(static_cast<QFont::Weight>(weight));
    FFont.setHintingPreference(QFont::PreferNoHinting);
    // Without NoFontMerging Qt would fill in missing glyphs from other installed fonts, and the
    // result would depend on the machine.
    FFont.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    FFont.setKerning(true);
}

bool TGlyphs::Covers(const QString& text) const
{
    const QFontMetricsF metrics(FFont);
    // Whole code points are tested, so a surrogate pair counts as one character. Spaces pass
    // because they draw nothing, and an empty text is covered by any font.
    for (const char32_t c : text.toUcs4())
        if (!QChar::isSpace(c) && !metrics.inFontUcs4(c))
            return false;
    return true;
}

QPainterPath TGlyphs::Outline(const QString& text) const
{
    QPainterPath path;
    path.addText(0, 0, FFont, text);
    return path;
}

QTransform TGlyphs::FitTransform(const QString& text, const QRectF& box) const
{
    const QRectF bounds = Outline(text).boundingRect();
    // The tighter direction decides: an outline of 400 by 150 in a box of 50 by 20 gets min(0.125,
    // 0.133) = 0.125 and becomes 50 by 18.75. The text needs visible letters, as an empty outline
    // would give a division by zero.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    // The steps act on a point in reverse order: the outline's centre goes to the origin, is
    // scaled there, and then moves to the centre of the box.
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t;
}

QPainterPath TGlyphs::Fitted(const QString& text, const QRectF& box) const
{
    return FitTransform(text, box).map(Outline(text));
}

QRectF TGlyphs::FittedLetter(const QString& text, qsizetype index, const QRectF& box) const
{
    // The letter's own outline, moved to where the whole text's layout puts
    // it: laid out as QPainterPath::addText lays it, from x = 0 in the text's
    // own direction.
    QTextLayout layout(text, FFont);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the text stays on one line.
    line.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();
    // In right-to-left text the cursor position after a letter lies to its left, so the smaller of
    // the two is the left edge in both directions.
    const double start = std::min(line.cursorToX(int(index)), line.cursorToX(int(index + 1))) - line.x();
    const QRectF letter = Outline(text.mid(index, 1)).boundingRect().translated(start, 0);
    return FitTransform(text, box).mapRect(letter);
}

double TGlyphs::FittedHeight(const QString& text, const QRectF& box) const
{
    const QTransform t = FitTransform(text, box);
    // y grows downwards, so the baseline is the larger value and the difference is positive.
    return t.map(QPointF(0, 0)).y() - t.map(QPointF(0, Outline(text).boundingRect().top())).y();
}

QPainterPath TGlyphs::Digit(int digit, const QRectF& box, double squeeze) const
{
    const QRectF all = Outline(QStringLiteral("0123456789")).boundingRect();
    const QPainterPath path = Outline(QString::number(digit));
    const QRectF bounds = path.boundingRect();
    const double scale = box.height() / all.height();
    QTransform t;
    t.translate(box.center().x(), box.top());
    t.scale(scale * squeeze, scale);
    // Across, each digit is centred by its own bounds; down, the bounds of all ten are used, which
    // keeps the baselines level.
    t.translate(-bounds.center().x(), -all.top());
    return t.map(path);
}
