#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

// Fonts come from fixed files rather than from the system's font matching, and
// text is turned into unhinted outlines, so that every run paints the same
// pixels on any machine that has the same font packages.
class TGlyphs {
public:
    // Loads the font file, and of a collection the face called family; throws
    // std::runtime_error when it is missing or unreadable.
    TGlyphs(const QString& fontFile, int weight, const QString& family = {});

    // Whether the font itself has a glyph for every character of text.
    [[nodiscard]] bool Covers(const QString& text) const;

    // The outline of text, scaled uniformly to fit box and centred in it.
    [[nodiscard]] QPainterPath Fitted(const QString& text, const QRectF& box) const;

    // The bounds of the letter at index in the outline Fitted gives for the
    // same text and box, in either direction of writing.
    [[nodiscard]] QRectF FittedLetter(const QString& text, qsizetype index, const QRectF& box) const;

    // How tall the letters of that outline stand above their baseline: the
    // height a reader sees, whether or not the word has a descender.
    [[nodiscard]] double FittedHeight(const QString& text, const QRectF& box) const;

    // The outline of one digit. All ten digits share one scale and one baseline,
    // chosen so that the tallest fills the height of box; each is centred
    // horizontally, squeezed across by squeeze.
    [[nodiscard]] QPainterPath Digit(int digit, const QRectF& box, double squeeze = 1.0) const;

private:
    [[nodiscard]] QPainterPath Outline(const QString& text) const;
    [[nodiscard]] QTransform FitTransform(const QString& text, const QRectF& box) const;

    QFont FFont;
};
