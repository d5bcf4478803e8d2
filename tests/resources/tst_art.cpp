#include "Art.h"

#include "Density.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QtTest>

#include <cstdlib>

namespace {

QImage File(const QString& name, bool doubleSize)
{
    return QImage(QStringLiteral(":/art/%1%2.png").arg(name, doubleSize ? QStringLiteral("@2x") : QString()));
}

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
    return c.red() > 200 && c.green() > 180 && c.blue() < 100;
}

// Whether the row holds a yellow pixel, and where the leftmost and rightmost are.
bool YellowIn(const QImage& image, int y, int* right = nullptr)
{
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
    int y = image.height() - 1;
    while (y >= 0 && !YellowIn(image, y))
        --y;
    int right = image.width();
    if (y < 0 || !YellowIn(image, y, &right) || right >= image.width() / 2)
        return false;
    while (y >= 0 && YellowIn(image, y))
        --y;
    while (y >= 0 && !YellowIn(image, y))
        --y;
    return y >= 0;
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
    void iconHoldsBothSizes();
    void everyFileHasASize();
    void filesReadAsDecoded_data();
    void filesReadAsDecoded();
    void iconReadsOnlyWhatItPaints();
    void iconAnswersAsBothPictures_data();
    void iconAnswersAsBothPictures();
    void mnemonicUnderlined_data();
    void mnemonicUnderlined();
    void unknownNameIsNull();
};

void TestArt::initTestCase()
{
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
    for (const int side : {32, 48, 64, 128, 256}) {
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
    QCOMPARE(loaded.devicePixelRatio(), ExpectedDevicePixelRatio());
    QCOMPARE(loaded.size(), size * ExpectedDevicePixelRatio());
}

void TestArt::mnemonicUnderlined_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("Ok") << "Ok" << true;
    QTest::newRow("Clear") << "Clear" << true;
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
    QCOMPARE(strip.width() % 10, 0);
    const int w = strip.width() / 10;
    QList<QImage> cells;
    for (int d = 0; d < 10; ++d)
        cells << strip.copy(d * w, 0, w, strip.height());
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            QVERIFY2(cells[a] != cells[b], qPrintable(QStringLiteral("cells %1 and %2 are alike").arg(a).arg(b)));
}

void TestArt::iconHoldsBothSizes()
{
    const QIcon icon = ArtIcon("Play");
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(32, 22)));
    QVERIFY(sizes.contains(QSize(64, 44)));
}

void TestArt::everyFileHasASize()
{
    const QStringList files = QDir(QStringLiteral(":/art")).entryList(QDir::Files);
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
    QImage decoded = File(name, doubleSize).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    decoded.setDevicePixelRatio(file.devicePixelRatio());
    QCOMPARE(file.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), decoded);
}

void TestArt::iconReadsOnlyWhatItPaints()
{
    QPixmapCache::clear();
    const QIcon icon = ArtIcon("Clear");
    const auto read = [](const char* file) { return QPixmapCache::find(QString::fromLatin1(file), nullptr); };
    QVERIFY(!icon.isNull());
    QVERIFY(!read(":/art/Clear.png"));
    QVERIFY(!read(":/art/Clear@2x.png"));

    QCOMPARE(icon.pixmap(QSize(55, 22), 1.0).size(), QSize(55, 22));
    QVERIFY(read(":/art/Clear.png"));
    QVERIFY(!read(":/art/Clear@2x.png"));
    QCOMPARE(icon.pixmap(QSize(55, 22), 2.0).size(), QSize(110, 44));
    QVERIFY(read(":/art/Clear@2x.png"));
}

void TestArt::iconAnswersAsBothPictures_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<QIcon::State>("state");
    // The density of a paint before this one, which has read its picture
    // first; 0 for none.
    QTest::addColumn<qreal>("earlier");

    QTest::newRow("own size") << QSize(26, 22) << 1.0 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("own size, density 2") << QSize(26, 22) << 2.0 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("density 1.25") << QSize(26, 22) << 1.25 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("density 1.5") << QSize(26, 22) << 1.5 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("density 1.75") << QSize(26, 22) << 1.75 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("larger, density 1.75") << QSize(40, 30) << 1.75 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("smaller, density 2") << QSize(13, 11) << 2.0 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("density 3") << QSize(26, 22) << 3.0 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("smaller") << QSize(13, 11) << 1.0 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("one pixel wider") << QSize(27, 22) << 1.0 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("larger than both") << QSize(80, 80) << 1.0 << QIcon::Normal << QIcon::Off << 0.0;
    QTest::newRow("disabled") << QSize(26, 22) << 1.0 << QIcon::Disabled << QIcon::Off << 0.0;
    QTest::newRow("disabled, density 2") << QSize(26, 22) << 2.0 << QIcon::Disabled << QIcon::Off << 0.0;
    QTest::newRow("active") << QSize(26, 22) << 1.0 << QIcon::Active << QIcon::Off << 0.0;
    QTest::newRow("selected") << QSize(26, 22) << 1.0 << QIcon::Selected << QIcon::Off << 0.0;
    QTest::newRow("density 1 after density 2") << QSize(26, 22) << 1.0 << QIcon::Normal << QIcon::Off << 2.0;
    QTest::newRow("density 1.75 after density 2") << QSize(26, 22) << 1.75 << QIcon::Normal << QIcon::Off << 2.0;
    QTest::newRow("density 2 after density 1") << QSize(26, 22) << 2.0 << QIcon::Normal << QIcon::Off << 1.0;
    QTest::newRow("checked") << QSize(26, 22) << 1.0 << QIcon::Normal << QIcon::On << 0.0;
}

// The icon that reads its pictures late paints what an icon holding both
// pictures from the start paints, in every mode and at every density.
void TestArt::iconAnswersAsBothPictures()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    QFETCH(QIcon::State, state);
    QFETCH(qreal, earlier);

    QPixmap twice(QStringLiteral(":/art/Ok@2x.png"));
    twice.setDevicePixelRatio(2.0);
    QIcon both;
    both.addPixmap(QPixmap(QStringLiteral(":/art/Ok.png")));
    both.addPixmap(twice);
    const QIcon late = ArtIcon("Ok");
    if (earlier > 0)
        static_cast<void>(late.pixmap(size, earlier, mode, state));

    QCOMPARE(late.availableSizes(mode, state), both.availableSizes(mode, state));
    QCOMPARE(late.actualSize(size, mode, state), both.actualSize(size, mode, state));
    const QPixmap expected = both.pixmap(size, ratio, mode, state);
    const QPixmap shown = late.pixmap(size, ratio, mode, state);
    QCOMPARE(shown.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
             expected.toImage().convertToFormat(QImage::Format_ARGB32));

    QImage painted(size * ratio, QImage::Format_ARGB32), reference(size * ratio, QImage::Format_ARGB32);
    for (QImage* image : {&painted, &reference}) {
        image->setDevicePixelRatio(ratio);
        image->fill(Qt::transparent);
    }
    {
        QPainter p(&painted);
        late.paint(&p, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode, state);
    }
    {
        QPainter p(&reference);
        both.paint(&p, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode, state);
    }
    QCOMPARE(painted, reference);
}

void TestArt::unknownNameIsNull()
{
    QVERIFY(ArtPixmap("NoSuchPicture").isNull());
    QVERIFY(ArtIcon("NoSuchPicture").isNull());
}

QTEST_MAIN(TestArt)
#include "tst_art.moc"
