/*
 * Turns text into outlines placed in a box. Outline lays text out with its baseline at y = 0, and
 * the public methods measure that outline and then scale and shift it. Fitted and FittedLetter
 * share one transform so that their results agree.
 */
#include "Glyphs.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <stdexcept>

TGlyphs::TGlyphs(const QString& fontFile, int weight)
{
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("cannot load the font file " + fontFile.toStdString());
    FFont = QFont(families.first());
    // Only a working size, since each outline is scaled to its box afterwards.
    FFont.setPixelSize(200);
    FFont.setWeight(static_cast<QFont::Weight>(weight));
    FFont.setHintingPreference(QFont::PreferNoHinting);
    FFont.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    FFont.setKerning(true);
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
    // The smaller ratio wins: an outline of 200 × 100 in a box of 50 × 50 gets min(0.25, 0.5) =
    // 0.25. The text must leave some ink, because both bounds are divisors.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // The calls apply to a point in reverse order: centre the outline on the origin, scale it,
    // then move it to the centre of the box.
    QTransform t;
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
    // The letter's own outline, moved to where the whole text's layout puts it.
    const double start = QFontMetricsF(FFont).horizontalAdvance(text.left(index));
    const QRectF letter = Outline(text.mid(index, 1)).boundingRect().translated(start, 0);
    return FitTransform(text, box).mapRect(letter);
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
    // Sideways the digit's own bounds count, but vertically those of all ten, which keeps the
    // baseline common.
    t.translate(-bounds.center().x(), -all.top());
    return t.map(path);
}
