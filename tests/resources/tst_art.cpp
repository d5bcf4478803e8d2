#include "Art.h"
#include "ArtWords.h"
#include "TranslatedWords.h"

#include "Density.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>

namespace {

QImage File(const QString& name, bool doubleSize)
{
    return QImage(QStringLiteral(":/art/%1%2.png").arg(name, doubleSize ? QStringLiteral("@2x") : QString()));
}

// Converts first, so that alpha can be read whatever format the file has; a picture without an
// alpha channel counts as opaque. A null image would pass too, so sizes are compared before this
// is called.
bool Opaque(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

bool Yellow(const QColor& c)
{
    // White and the light grey of the buttons fail on blue, so only the lettering is found.
    return c.red() > 200 && c.green() > 180 && c.blue() < 100;
}

// Whether the row holds a yellow pixel, and where the leftmost and rightmost are.
bool YellowIn(const QImage& image, int y, int* right = nullptr)
{
    // Goes on to the end of the row, so right ends up as the last yellow column. In a row without
    // yellow it keeps the caller's value.
    bool found = false;
    for (int x = 0; x < image.width(); ++x)
        if (Yellow(image.pixelColor(x, y))) {
            found = true;
            if (right)
                *right = x;
        }
    return found;
}

// A mnemonic's underline: the lowest yellow in the picture is a bar of its
// own, apart from the letters above it by a row without yellow, and lies
// under the first letter, in the left half.
bool Underlined(const QImage& image)
{
    // Climbs from the bottom to the lowest yellow row. Example with 22 rows, letters in 5 to 14
    // and a bar in 17: y stops at 17, leaves the bar at 16, crosses the gap to 14 and the answer
    // is true. Without the bar y stops at 14, leaves the letters at 4 and runs out at -1, so the
    // answer is false.
    int y = image.height() - 1;
    while (y >= 0 && !YellowIn(image, y))
        --y;
    int right = image.width();
    // In "Clear", 55 pixels wide, the bar must end before column 27; a row of letters reaching
    // into the right half is no underline.
    if (y < 0 || !YellowIn(image, y, &right) || right >= image.width() / 2)
        return false;
    // Steps over the bar however thick it is, as it may take several rows in the double size.
    while (y >= 0 && YellowIn(image, y))
        --y;
    while (y >= 0 && !YellowIn(image, y))
        --y;
    // Something yellow must be left above the gap, or the bar was the only lettering.
    return y >= 0;
}

// The yellow letters of a picture with a word, as a player reads them off it.
struct TLettering {
    // The rows of the letters' tops and of their baseline.
    int Top = 0;
    int Baseline = 0;
    // Each letter's columns from left to right, its dots and accents counted in.
    QList<std::pair<int, int>> Letters;
    // The columns of a bar under the letters, apart from them by a row.
    std::optional<std::pair<int, int>> Underline;

    // How tall the letters stand above their baseline, descenders left out.
    [[nodiscard]] int Height() const { return Baseline - Top + 1; }
};

TLettering ReadLettering(const QImage& image)
{
    QList<std::pair<int, int>> bands;  // runs of rows holding yellow, top down
    for (int y = 0; y < image.height(); ++y)
        if (YellowIn(image, y)) {
            if (bands.isEmpty() || bands.last().second != y - 1)
                bands.append({y, y});
            else
                bands.last().second = y;
        }
    TLettering lettering;
    if (bands.isEmpty())
        return lettering;
    const int top = bands.first().first;
    int bottom = bands.last().second;
    // A mnemonic's bar is a row of its own, a pixel of the single-size picture
    // tall, five above its bottom edge, where no letter reaches; the dots and
    // marks of some scripts stand apart from their letters too, but higher.
    const int scale = image.height() / 22;
    if (bands.size() > 1 && bands.last().first == image.height() - 5 * scale
        && bands.last().second == bands.last().first + scale - 1) {
        int left = image.width(), right = -1;
        for (int y = bands.last().first; y <= bands.last().second; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Yellow(image.pixelColor(x, y)))
                    left = std::min(left, x), right = std::max(right, x);
        lettering.Underline = std::pair(left, right);
        bottom = bands[bands.size() - 2].second;
    }
    lettering.Top = top;
    // The letters' pieces: yellow pixels that touch, corners included. A
    // piece that stands mostly over or under another (a dot, an accent, a
    // stroke the grid split) belongs to its letter.
    struct TPiece {
        int Left, Right, Bottom;
    };
    QList<TPiece> pieces;
    QList<int> piece(image.width() * (bottom + 1), -1);
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!Yellow(image.pixelColor(x, y)) || piece[y * image.width() + x] >= 0)
                continue;
            pieces.append({x, x, y});
            QList<QPoint> open{QPoint(x, y)};
            piece[y * image.width() + x] = int(pieces.size()) - 1;
            while (!open.isEmpty()) {
                const QPoint at = open.takeLast();
                TPiece& grown = pieces.last();
                grown.Left = std::min(grown.Left, at.x());
                grown.Right = std::max(grown.Right, at.x());
                grown.Bottom = std::max(grown.Bottom, at.y());
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint next = at + QPoint(dx, dy);
                        if (next.x() < 0 || next.x() >= image.width() || next.y() < top || next.y() > bottom)
                            continue;
                        int& mark = piece[next.y() * image.width() + next.x()];
                        if (mark < 0 && Yellow(image.pixelColor(next))) {
                            mark = int(pieces.size()) - 1;
                            open.append(next);
                        }
                    }
            }
        }
    for (bool merged = true; merged;) {
        merged = false;
        for (qsizetype a = 0; a < pieces.size() && !merged; ++a)
            for (qsizetype b = a + 1; b < pieces.size() && !merged; ++b) {
                const int overlap =
                    std::min(pieces[a].Right, pieces[b].Right) - std::max(pieces[a].Left, pieces[b].Left) + 1;
                const int narrower = std::min(pieces[a].Right - pieces[a].Left, pieces[b].Right - pieces[b].Left) + 1;
                if (2 * overlap >= narrower) {
                    pieces[a] = {std::min(pieces[a].Left, pieces[b].Left), std::max(pieces[a].Right, pieces[b].Right),
                                 std::max(pieces[a].Bottom, pieces[b].Bottom)};
                    pieces.removeAt(b);
                    merged = true;
                }
            }
    }
    std::sort(pieces.begin(), pieces.end(), [](const TPiece& a, const TPiece& b) { return a.Left < b.Left; });
    // Most letters end on the baseline; those that end below it descend.
    QList<int> ends;
    for (const TPiece& letter : std::as_const(pieces)) {
        lettering.Letters.append({letter.Left, letter.Right});
        ends << letter.Bottom;
    }
    std::sort(ends.begin(), ends.end());
    lettering.Baseline = ends.at(ends.size() / 2);
    return lettering;
}

// How many letters a reader counts in text: its marks sit on their letters.
int LetterCount(const QString& text)
{
    return int(std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace() && !c.isMark(); }));
}

// How wide each of the letters of text is, in a script's usual measure: a
// Chinese or Japanese character, square, as wide as two Latin letters.
QList<int> LetterWidths(const QString& text)
{
    QList<int> widths;
    for (const QChar c : text)
        if (!c.isSpace() && !c.isMark())
            widths << (c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana
                               || c.script() == QChar::Script_Katakana || c.script() == QChar::Script_Hangul
                           ? 2
                           : 1);
    return widths;
}

QList<TTranslatedWords> Catalogues()
{
    return ReadEveryCatalogue(QStringLiteral(MARVOLET_SOURCE_DIR "/i18n"));
}

bool HasOwnPicture(const QString& language, const QString& picture)
{
    return QFile::exists(QStringLiteral(":/art/%1/%2.png").arg(language, picture));
}

}  // namespace

class TestArt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictures_data();
    void pictures();
    void stripCellsDiffer_data();
    void stripCellsDiffer();
    void everyFileHasASize();
    void filesReadAsDecoded_data();
    void filesReadAsDecoded();
    void mnemonicUnderlined_data();
    void mnemonicUnderlined();
    void unknownNameIsNull();
    void ownWordStandsTall_data();
    void ownWordStandsTall();
    void ownWordUnderlinesItsLetter_data();
    void ownWordUnderlinesItsLetter();
    void pictureOfTheLanguage_data();
    void pictureOfTheLanguage();
};

void TestArt::initTestCase()
{
    // Qt Test runs this first and skips the other tests if it fails, so none of them runs at a
    // density other than the expected one.
    QCOMPARE(qApp->devicePixelRatio(), ExpectedDevicePixelRatio());
}

void TestArt::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("ground");

    const QColor black(0, 0, 0), white(255, 255, 255), lightGrey(212, 212, 212);
    QTest::newRow("SMALL") << "SMALL" << QSize(110, 30) << true << QPoint(0, 0) << white;
    QTest::newRow("TRAD") << "TRAD" << QSize(180, 24) << true << QPoint(9, 2) << QColor(70, 66, 62);
    QTest::newRow("TYPO") << "TYPO" << QSize(210, 27) << true << QPoint(0, 0) << white;
    QTest::newRow("LED") << "LED" << QSize(180, 24) << true << QPoint(0, 0) << black;
    QTest::newRow("GOLD") << "GOLD" << QSize(180, 30) << true << QPoint(0, 0) << black;
    QTest::newRow("CellSet") << "CellSet" << QSize(30, 30) << true << QPoint(2, 2) << QColor(40, 96, 216);
    QTest::newRow("CellClear") << "CellClear" << QSize(30, 30) << true << QPoint(2, 2) << QColor(255, 196, 212);
    QTest::newRow("Play") << "Play" << QSize(32, 22) << true << QPoint(0, 0) << lightGrey;
    QTest::newRow("Ok") << "Ok" << QSize(26, 22) << true << QPoint(0, 0) << lightGrey;
    QTest::newRow("Clear") << "Clear" << QSize(55, 22) << true << QPoint(0, 0) << lightGrey;
    QTest::newRow("Maker") << "Maker" << QSize(8, 7) << false << QPoint(0, 0) << QColor();
    for (const int side : {16, 22, 32, 48, 64, 128, 256}) {
        const QString name = side == 32 ? QStringLiteral("Icon") : QStringLiteral("Icon%1").arg(side);
        QTest::newRow(qPrintable(name)) << name << QSize(side, side) << false << QPoint(0, 0) << QColor();
    }
}

void TestArt::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);
    QFETCH(QPoint, probe);
    QFETCH(QColor, ground);

    QCOMPARE(ArtSize(name), size);
    const QImage single = File(name, false);
    const QImage twice = File(name, true);
    QCOMPARE(single.size(), size);
    QCOMPARE(twice.size(), size * 2);
    if (opaque) {
        QVERIFY(Opaque(single));
        QVERIFY(Opaque(twice));
    }
    if (ground.isValid()) {
        QVERIFY2(Near(single.pixelColor(probe), ground, 24), qPrintable(single.pixelColor(probe).name()));
        QVERIFY2(Near(twice.pixelColor(probe * 2), ground, 24), qPrintable(twice.pixelColor(probe * 2).name()));
    }

    const QPixmap loaded = ArtPixmap(name);
    QCOMPARE(loaded.deviceIndependentSize().toSize(), size);
    QCOMPARE(loaded.devicePixelRatio(), ExpectedArtRatio());
    QCOMPARE(loaded.size(), size * ExpectedArtRatio());
}

void TestArt::mnemonicUnderlined_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("Ok") << "Ok" << true;
    QTest::newRow("Clear") << "Clear" << true;
    // The counterexample: lettering without an underline, which keeps Underlined() from passing by
    // always saying yes.
    QTest::newRow("Play") << "Play" << false;
}

void TestArt::mnemonicUnderlined()
{
    QFETCH(QString, name);
    QFETCH(bool, underlined);
    QCOMPARE(Underlined(File(name, false)), underlined);
    QCOMPARE(Underlined(File(name, true)), underlined);
}

void TestArt::stripCellsDiffer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("doubleSize");

    for (const char* name : {"SMALL", "TRAD", "TYPO", "LED", "GOLD"})
        for (const bool doubleSize : {false, true})
            QTest::addRow("%s%s", name, doubleSize ? "@2x" : "") << QString::fromLatin1(name) << doubleSize;
}

void TestArt::stripCellsDiffer()
{
    QFETCH(QString, name);
    QFETCH(bool, doubleSize);

    const QImage strip = File(name, doubleSize);
    // The strip must split into ten equal cells: SMALL has 110 pixels, so 11 for a cell, and 22 in
    // the double size.
    QCOMPARE(strip.width() % 10, 0);
    const int w = strip.width() / 10;
    QList<QImage> cells;
    for (int d = 0; d < 10; ++d)
        cells << strip.copy(d * w, 0, w, strip.height());
    // Starting b after a compares each pair once and no cell with itself.
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            QVERIFY2(cells[a] != cells[b], qPrintable(QStringLiteral("cells %1 and %2 are alike").arg(a).arg(b)));
}

void TestArt::everyFileHasASize()
{
    const QStringList files = QDir(QStringLiteral(":/art")).entryList(QDir::Files);
    // Two files for each entry of the table. The count finds an entry that lacks a file, the loop
    // a file that lacks an entry.
    QCOMPARE(files.size(), qsizetype(ArtSizes.size()) * 2);
    for (QString file : files) {
        file.remove(QStringLiteral(".png")).remove(QStringLiteral("@2x"));
        QVERIFY2(ArtSize(file).isValid(), qPrintable(file));
    }
}

void TestArt::filesReadAsDecoded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("doubleSize");
    // The rows come from the table itself, so a picture added there is tested without a change
    // here.
    for (const TArtSize& art : ArtSizes)
        for (const bool doubleSize : {false, true})
            QTest::addRow("%s%s", qPrintable(art.Name.toString()), doubleSize ? "@2x" : "")
                << art.Name.toString() << doubleSize;
}

// Whether a picture comes embedded as raw pixels or as a PNG file, the program
// gets the pixels and the ratio that decoding its PNG file gives.
void TestArt::filesReadAsDecoded()
{
    QFETCH(QString, name);
    QFETCH(bool, doubleSize);
    const QPixmap file = ArtFile(name, doubleSize);
    QCOMPARE(file.devicePixelRatio(), doubleSize ? 2.0 : 1.0);
    // Both sides get the same format and ratio, so that a difference can only lie in the picture
    // itself.
    QImage decoded = File(name, doubleSize).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    decoded.setDevicePixelRatio(file.devicePixelRatio());
    QCOMPARE(file.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), decoded);
}

void TestArt::unknownNameIsNull()
{
    QVERIFY(ArtPixmap("NoSuchPicture").isNull());
}

void TestArt::ownWordStandsTall_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("doubleSize");
    QTest::addColumn<QString>("word");
    for (const TTranslatedWords& catalogue : Catalogues())
        for (const TArtWord& art : ArtWords)
            for (const bool doubleSize : {false, true})
                if (const QString picture = QString::fromLatin1(art.Picture);
                    HasOwnPicture(catalogue.Language, picture))
                    QTest::addRow("%s, %s%s", qPrintable(catalogue.Language), art.Picture, doubleSize ? "@2x" : "")
                        << catalogue.Language << picture << doubleSize << catalogue.Words.value(picture);
}

// A language's own word is drawn no smaller than four fifths of the English
// letters in the same picture, one pixel given for rounding to the grid, and
// underlined where its text marks a letter, as the English one is.
void TestArt::ownWordStandsTall()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    QFETCH(bool, doubleSize);
    QFETCH(QString, word);

    const TLettering english = ReadLettering(File(picture, doubleSize));
    const TLettering own = ReadLettering(File(language + u'/' + picture, doubleSize));
    QVERIFY2(own.Height() + 1 >= 0.8 * english.Height(),
             qPrintable(QStringLiteral("\"%1\" stands %2 px, the English %3 px")
                            .arg(word)
                            .arg(own.Height())
                            .arg(english.Height())));
    QCOMPARE(own.Underline.has_value(), !Unmarked(word).Marked.isEmpty());
    QCOMPARE(own.Underline.has_value(), english.Underline.has_value());
}

void TestArt::ownWordUnderlinesItsLetter_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("word");
    for (const TTranslatedWords& catalogue : Catalogues())
        for (const TArtWord& art : ArtWords)
            if (const QString picture = QString::fromLatin1(art.Picture);
                HasOwnPicture(catalogue.Language, picture) && !Unmarked(QString::fromLatin1(art.Text)).Marked.isEmpty())
                QTest::addRow("%s, %s", qPrintable(catalogue.Language), art.Picture)
                    << catalogue.Language << picture << catalogue.Words.value(picture);
}

// The bar stands under the letter the catalogue marks, the one Alt takes.
// It spans whole pieces of ink, one letter's and not a gap between two; which
// letter is told by where it stands along the word, counted from the left, or
// from the right in a word written right to left, so that a letter of several
// strokes counts once. The letters are told apart in the double-size
// picture, where each keeps its yellow whole; the single-size bar lies where
// the double one does.
void TestArt::ownWordUnderlinesItsLetter()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    QFETCH(QString, word);

    const TUnmarked marked = Unmarked(word);
    QCOMPARE(marked.Marked.size(), 1);
    const TLettering own = ReadLettering(File(language + u'/' + picture, true));
    QVERIFY(own.Underline);
    QVERIFY(!own.Letters.isEmpty());
    const auto [barLeft, barRight] = *own.Underline;
    // Two pixels either side: the bar's ends are rounded to whole pixels of
    // the single-size picture.
    int inkLeft = barRight, inkRight = barLeft;
    for (const auto& [left, right] : std::as_const(own.Letters))
        if (right > barLeft + 1 && left < barRight - 1) {
            QVERIFY2(left >= barLeft - 2 && right <= barRight + 2,
                     qPrintable(QStringLiteral("ink at columns %1 to %2 reaches past the bar's %3 to %4")
                                    .arg(left)
                                    .arg(right)
                                    .arg(barLeft)
                                    .arg(barRight)));
            inkLeft = std::min(inkLeft, left);
            inkRight = std::max(inkRight, right);
        }
    QVERIFY2(
        inkLeft <= barLeft + 2 && inkRight >= barRight - 2,
        qPrintable(QStringLiteral("the bar at columns %1 to %2 is under no whole letter").arg(barLeft).arg(barRight)));

    // The letters in the order they stand, left to right.
    QList<int> widths = LetterWidths(marked.Text);
    const int before = LetterCount(marked.Text.left(marked.Marked.first()));
    const int expected = marked.Text.isRightToLeft() ? int(widths.size()) - 1 - before : before;
    if (marked.Text.isRightToLeft())
        std::reverse(widths.begin(), widths.end());
    const int wordLeft = own.Letters.first().first, wordRight = own.Letters.last().second;
    const double along = ((barLeft + barRight) / 2.0 - wordLeft + 0.5) / (wordRight - wordLeft + 1);
    double reached = 0;
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    int under = 0;
    while (under + 1 < widths.size() && (reached + widths[under]) / total <= along)
        reached += widths[under++];
    QVERIFY2(under == expected, qPrintable(QStringLiteral("the bar stands %1 % along \"%2\", under letter %3, not %4")
                                               .arg(qRound(along * 100))
                                               .arg(marked.Text)
                                               .arg(under + 1)
                                               .arg(expected + 1)));

    const TLettering single = ReadLettering(File(language + u'/' + picture, false));
    QVERIFY(single.Underline);
    const double middle = (barLeft + barRight + 1) / 2.0;
    const double singleMiddle = (single.Underline->first + single.Underline->second + 1) / 2.0;
    QVERIFY2(std::abs(2 * singleMiddle - middle) <= 2,
             qPrintable(QStringLiteral("the single-size bar's middle %1 is away from the double-size %2")
                            .arg(singleMiddle)
                            .arg(middle / 2)));
}

void TestArt::pictureOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("folder");
    for (const TTranslatedWords& catalogue : Catalogues())
        for (const TArtWord& art : ArtWords) {
            const QString picture = QString::fromLatin1(art.Picture);
            const bool own = HasOwnPicture(catalogue.Language, picture);
            // The language as the installed catalogue names it: "de_DE", "pt_BR".
            QTest::addRow("%s, %s: %s", qPrintable(catalogue.Language), art.Picture,
                          own ? "its own picture" : "the English picture stays")
                << QLocale(catalogue.Language).name() << picture << (own ? catalogue.Language + u'/' : QString());
        }
}

// Each picture shows in the language's words where the generator drew them,
// and where their letters would stand too small, in the English words.
void TestArt::pictureOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    QFETCH(QString, folder);

    SetArtLanguage(language);
    const QString chosen = ArtFolder(picture);
    const QImage shown = ArtPixmap(picture).toImage();
    SetArtLanguage({});
    QCOMPARE(chosen, folder);
    QImage file = File(folder + picture, ExpectedArtRatio() > 1).convertToFormat(shown.format());
    file.setDevicePixelRatio(shown.devicePixelRatio());
    QCOMPARE(shown, file);
}

// Pixmaps need a GUI application, so the guiless main would not do here.
QTEST_MAIN(TestArt)
#include "tst_art.moc"
