#include "Art.h"

#include "Density.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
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
    void everyFileHasASize();
    void filesReadAsDecoded_data();
    void filesReadAsDecoded();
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
    QCOMPARE(loaded.devicePixelRatio(), ExpectedArtRatio());
    QCOMPARE(loaded.size(), size * ExpectedArtRatio());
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

void TestArt::unknownNameIsNull()
{
    QVERIFY(ArtPixmap("NoSuchPicture").isNull());
}

QTEST_MAIN(TestArt)
#include "tst_art.moc"
