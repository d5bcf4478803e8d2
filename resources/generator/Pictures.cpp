/*
 * Describes the pictures that are not digit strips, each as a name, a size and a function that
 * paints it later. Pictures lists the fixed set, whose words are in English. LanguagePictures goes
 * through every catalogue and every word, and adds a picture only where the translation, its
 * marks, a font and the height of its letters all allow it. Both build word pictures with the same
 * Word function and LetteringBox, so a translated word is laid out just as the English one is.
 */
#include "Catalogue.h"
#include "Fonts.h"
#include "TranslatedWords.h"

#include "ArtWords.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The cells and the icons share these four colours, so a change here shows in both.
const QColor SetGround(40, 96, 216);
const QColor SetGroundDark(18, 50, 150);
const QColor ClearGround(255, 196, 212);
const QColor ClearGroundDark(240, 150, 176);

void PaintGround(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark)
{
    QLinearGradient ground(r.topLeft(), r.bottomRight());
    ground.setColorAt(0.0, light);
    ground.setColorAt(1.0, dark);
    p.fillRect(r, ground);
}

// A cross of two strokes inside r, dark-edged so that it reads on any ground.
void PaintCross(QPainter& p, const QRectF& r, double width)
{
    // Two separate subpaths, so that no line joins the end of one stroke to the start of the next.
    QPainterPath cross;
    cross.moveTo(r.topLeft());
    cross.lineTo(r.bottomRight());
    cross.moveTo(r.topRight());
    cross.lineTo(r.bottomLeft());
    // Painted from the widest stroke to the narrowest, each on top of the last. With width 3.6 the
    // dark stroke is 5.58 wide and shows about 1 on either side of the green. The strokes and
    // their round ends reach beyond r by up to half that width, so r must leave room around it.
    p.strokePath(cross, QPen(QColor(8, 70, 20), width * 1.55, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(cross, QPen(QColor(60, 220, 70), width, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(cross.translated(-width * 0.12, -width * 0.12),
                 QPen(QColor(170, 255, 170, 150), width * 0.3, Qt::SolidLine, Qt::RoundCap));
}

void PaintRing(QPainter& p, const QRectF& r, double width)
{
    QPainterPath ring;
    ring.addEllipse(r);
    p.strokePath(ring, QPen(QColor(110, 0, 16), width * 1.5));
    p.strokePath(ring, QPen(QColor(226, 30, 44), width));
    QPainterPath shine;
    // Qt counts angles anticlockwise from three o'clock, so 100 to 170 degrees is the upper left.
    // Without arcMoveTo, arcTo would first draw a line from the origin to the arc.
    shine.arcMoveTo(r, 100);
    shine.arcTo(r, 100, 70);
    p.strokePath(shine.translated(-width * 0.1, -width * 0.1),
                 QPen(QColor(255, 170, 170, 170), width * 0.3, Qt::SolidLine, Qt::RoundCap));
}

void PaintCellSet(QPainter& p)
{
    PaintGround(p, QRectF(0, 0, 30, 30), SetGround, SetGroundDark);
    // The mark's box is centred in the cell: 8.5 + 13 + 8.5 = 30.
    PaintCross(p, QRectF(8.5, 8.5, 13, 13), 3.6);
}

void PaintCellClear(QPainter& p)
{
    PaintGround(p, QRectF(0, 0, 30, 30), ClearGround, ClearGroundDark);
    PaintRing(p, QRectF(8.5, 8.5, 13, 13), 3.2);
}

const QColor WordGround(212, 212, 212);
const QColor WordOutline(24, 52, 190);
const QColor WordFill(255, 232, 0);

void PaintLettering(QPainter& p, const QPainterPath& shape)
{
    // The stroke is centred on the shape's edge and the fill then covers its inner half, leaving
    // 1.1 of blue outside the letters. Filling first would make the letters thinner.
    p.strokePath(shape, QPen(WordOutline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(shape, WordFill);
}

// Where a word's letters go in a picture of size: a word whose button answers
// Alt and a letter sits higher, leaving room below for that letter's underline.
QRectF LetteringBox(QSize size, bool marked)
{
    // In a picture 30 high a marked word gets 2.4 to 21.4 and an unmarked one 4.6 to 25.4. The
    // margins must stay wider than the 1.1 the blue outline adds around the letters.
    return marked ? QRectF(2.2, 2.4, size.width() - 4.4, size.height() - 11.0)
                  : QRectF(2.2, 4.6, size.width() - 4.4, size.height() - 9.2);
}

// A word in yellow letters outlined in blue on a light grey ground. A word
// whose button answers Alt and a letter has that letter underlined, as a
// desktop shows a mnemonic.
TArtPicture Word(const QString& name, QSize size, const TGlyphs& glyphs, const QString& text,
                 std::optional<qsizetype> mnemonic)
{
    // The font is captured by reference and must outlive the picture, which holds for the fonts of
    // Fonts.cpp; the rest is copied. Nothing is drawn until Paint is called.
    return {name, size, [&glyphs, text, size, mnemonic](QPainter& p) {
                p.fillRect(QRectF(QPointF(0, 0), size), WordGround);
                const QRectF box = LetteringBox(size, mnemonic.has_value());
                PaintLettering(p, glyphs.Fitted(text, box));
                if (!mnemonic)
                    return;
                const QRectF letter = glyphs.FittedLetter(text, *mnemonic, box);
                QPainterPath underline;
                // Rounded to whole units to keep the thin bar sharp. With its outline it covers
                // 6.1 to 2.9 above the bottom edge, while the box of a marked word, outline
                // included, ends 7.5 above it, so the two do not touch.
                underline.addRect(QRectF(std::round(letter.left()), size.height() - 5, std::round(letter.width()), 1));
                PaintLettering(p, underline);
            }};
}

// The English picture of name, drawn from its own text.
TArtPicture Word(const char* name)
{
    const TArtWord* word = std::find_if(ArtWords.begin(), ArtWords.end(),
                                        [name](const TArtWord& w) { return qstrcmp(w.Picture, name) == 0; });
    if (word == ArtWords.end())
        throw std::out_of_range(std::string("no word for the picture ") + name);
    // The marks are taken out before drawing, so the index refers to the text as painted. Only the
    // first marked letter gets an underline.
    const TUnmarked english = Unmarked(QString::fromLatin1(word->Text));
    std::optional<qsizetype> mnemonic;
    if (!english.Marked.isEmpty())
        mnemonic = english.Marked.first();
    return Word(QString::fromLatin1(name), CatalogueSize(name), SansBold(), english.Text, mnemonic);
}

// A board of three by three cells just after one move at its centre: the
// middle row and column set, the corners clear.
void PaintIcon(QPainter& p, double side)
{
    // All measures are in 32nds of the side. At side 128 a unit is 4, the board 120, the margin 10
    // and the gap 3.2, so a cell is (120 - 20 - 6.4) / 3 = 31.2.
    const double unit = side / 32.0;
    const QRectF board(unit, unit, side - 2 * unit, side - 2 * unit);
    QPainterPath frame;
    frame.addRoundedRect(board, 3.5 * unit, 3.5 * unit);
    QLinearGradient rim(board.topLeft(), board.bottomRight());
    rim.setColorAt(0.0, QColor(70, 90, 130));
    rim.setColorAt(1.0, QColor(20, 28, 52));
    p.fillPath(frame, rim);
    const double margin = 2.5 * unit, gap = 0.8 * unit;
    const double cell = (board.width() - 2 * margin - 2 * gap) / 3;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            const QRectF r(board.left() + margin + x * (cell + gap), board.top() + margin + y * (cell + gap), cell,
                           cell);
            const bool set = x == 1 || y == 1;
            PaintGround(p, r, set ? SetGround : ClearGround, set ? SetGroundDark : ClearGroundDark);
            // Taking 26 % off every side leaves the mark 48 % of the cell, with room for the half
            // stroke that falls outside it.
            const QRectF mark = r.adjusted(cell * 0.26, cell * 0.26, -cell * 0.26, -cell * 0.26);
            if (set)
                PaintCross(p, mark, cell * 0.16);
            else
                PaintRing(p, mark, cell * 0.14);
        }
}

// The same board at the sizes of menus and panels, below 32 pixels: the cells
// on whole pixels, a pixel apart, and without their marks, which would be
// smudges there; the colours alone show the move.
void PaintSmallIcon(QPainter& p, int side)
{
    const QRectF board(0, 0, side, side);
    QPainterPath frame;
    frame.addRoundedRect(board, 2, 2);
    QLinearGradient rim(board.topLeft(), board.bottomRight());
    rim.setColorAt(0.0, QColor(70, 90, 130));
    rim.setColorAt(1.0, QColor(20, 28, 52));
    p.fillPath(frame, rim);
    constexpr int gap = 1;
    // Whole-number division keeps the edges on pixels, and the margin takes up what is left over.
    // Side 16 gives cells of 4 and a margin of 1, side 22 cells of 6 and a margin of 1, and side
    // 24 cells of 6 and a margin of 2.
    const int cell = (side - 4 * gap) / 3;
    const int margin = (side - 3 * cell - 2 * gap) / 2;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            const QRectF r(margin + x * (cell + gap), margin + y * (cell + gap), cell, cell);
            const bool set = x == 1 || y == 1;
            PaintGround(p, r, set ? SetGround : ClearGround, set ? SetGroundDark : ClearGroundDark);
        }
}

TArtPicture Icon(const char* name)
{
    const QSize size = CatalogueSize(name);
    // Only the width is used, so the listed size of an icon must be square.
    return {QString::fromLatin1(name), size, [side = size.width()](QPainter& p) {
                if (side < 32)
                    PaintSmallIcon(p, side);
                else
                    PaintIcon(p, side);
            }};
}

// A small red heart on a transparent ground.
void PaintMaker(QPainter& p)
{
    QPainterPath heart;
    // The right half mirrors the left about x = 4, with the tip at 6.6 and the notch at 1.9; move
    // a point on one side and its partner must move too.
    heart.moveTo(4, 6.6);
    heart.cubicTo(0.2, 4.2, -0.2, 0.4, 2.2, 0.4);
    heart.cubicTo(3.2, 0.4, 3.8, 1.1, 4, 1.9);
    heart.cubicTo(4.2, 1.1, 4.8, 0.4, 5.8, 0.4);
    heart.cubicTo(8.2, 0.4, 7.8, 4.2, 4, 6.6);
    QRadialGradient fill(QPointF(3, 2.2), 5);
    fill.setColorAt(0.0, QColor(255, 120, 130));
    fill.setColorAt(1.0, QColor(200, 0, 24));
    p.fillPath(heart, fill);
}

}  // namespace

std::vector<TArtPicture> Pictures()
{
    // Names are looked up while the list is built, so one without a size or a word throws here,
    // before any picture is painted.
    return {
        {QStringLiteral("CellSet"), CatalogueSize("CellSet"), PaintCellSet},
        {QStringLiteral("CellClear"), CatalogueSize("CellClear"), PaintCellClear},
        Word("Play"),
        Word("Ok"),
        Word("Clear"),
        Icon("Icon16"),
        Icon("Icon22"),
        Icon("Icon"),
        Icon("Icon48"),
        Icon("Icon64"),
        Icon("Icon128"),
        Icon("Icon256"),
        {QStringLiteral("Maker"), CatalogueSize("Maker"), PaintMaker},
    };
}

std::vector<TArtPicture> LanguagePictures(const QString& catalogueFolder, QTextStream& report)
{
    std::vector<TArtPicture> pictures;
    for (const TTranslatedWords& catalogue : ReadEveryCatalogue(catalogueFolder))
        for (const TArtWord& word : ArtWords) {
            const QString name = QString::fromLatin1(word.Picture);
            // A word the catalogue lacks comes back as an empty string, which the first test below
            // catches.
            const QString translation = catalogue.Words.value(name);
            const TUnmarked english = Unmarked(QString::fromLatin1(word.Text));
            const TUnmarked own = Unmarked(translation);
            const QSize size = CatalogueSize(word.Picture);
            // Chosen by the English marks, yet it is the box Word will use: a translation that
            // gets as far as being drawn has the same number of marks.
            const QRectF box = LetteringBox(size, !english.Marked.isEmpty());
            const TGlyphs* glyphs = WordFont(own.Text, catalogue.Language);
            report << catalogue.Language << '\t' << name << '\t' << translation << '\t';
            // A picture keeps its key's kind: a letter where English has one, none where it has none.
            if (translation.isEmpty()) {
                // This test has to come first. WordFont returns a font even for an empty text, and
                // measuring that text would divide by zero.
                report << "English kept: no translation" << Qt::endl;
            } else if (own.Marked.size() != english.Marked.size()) {
                report << "English kept: the translation must mark " << english.Marked.size() << " letter(s) with &"
                       << Qt::endl;
            } else if (!glyphs) {
                report << "English kept: no font has its letters" << Qt::endl;
            } else {
                // Both heights are measured in the same box. A long word is limited by the width
                // and comes out lower: 10 against 15 for the English word is 0.67, and the English
                // picture stays.
                const double height = glyphs->FittedHeight(own.Text, box) / SansBold().FittedHeight(english.Text, box);
                // Rounded down so that a refused word is not reported at the limit: 0.796 reads as
                // 79 %, not 80 %.
                const int percent = int(std::floor(height * 100));
                if (height < MinimumWordHeight) {
                    report << "English kept: letters " << percent << " % of the English height" << Qt::endl;
                    continue;
                }
                report << "own picture: letters " << percent << " % of the English height" << Qt::endl;
                std::optional<qsizetype> mnemonic;
                if (!own.Marked.isEmpty())
                    mnemonic = own.Marked.first();
                // The slash puts the picture into a folder named after the language when main
                // writes it.
                pictures.push_back(Word(catalogue.Language + u'/' + name, size, *glyphs, own.Text, mnemonic));
            }
        }
    return pictures;
}
