/*
 * Tests TCounter, a widget that shows a string of digits as cells copied out of a ten-cell strip
 * picture. A typical test sets up a counter through its writers, grabs it so that it paints, then
 * cuts BufferBitmap() into cells and matches them against the strip to read the digits back as
 * text. The expected cell sizes are written out here in StripOf, so a wrong size in the widget
 * cannot hide behind itself. The strip is read at painting time, which is why a grab comes before
 * the buffer is examined. The repaint and hint tests need a window that is really on screen.
 */
#include "Art.h"
#include "Counter.h"

#include "Density.h"
#include "PaintCount.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <stdexcept>

using TCounterAction = std::function<void(TCounter&)>;
Q_DECLARE_METATYPE(TCounterAction)
Q_DECLARE_METATYPE(TCounterType)

namespace {

struct TStripInfo {
    const char* Name;
    int CellWidth;
    int CellHeight;
};

// Gives the strip's picture name and cell size in device-independent pixels. ctUserdefined has no
// picture of its own and ends in the zero size. Without a default label, a compiler that checks
// switches can report a type added later.
TStripInfo StripOf(TCounterType type)
{
    switch (type) {
    case ctSmall:
        return {"SMALL", 11, 30};
    case ctTraditional:
        return {"TRAD", 18, 24};
    case ctTypographical:
        return {"TYPO", 21, 27};
    case ctLed:
        return {"LED", 18, 24};
    case ctGold:
        return {"GOLD", 18, 30};
    case ctUserdefined:
        break;
    }
    return {"", 0, 0};
}

// Two QImages with different formats compare unequal even when they look alike, so both sides of a
// comparison are brought to ARGB32 first.
QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Argb(const QPixmap& pixmap)
{
    return Argb(pixmap.toImage());
}

// Cell index of a strip in device pixels, taken from the picture the program loads.
QImage StripCell(const QPixmap& strip, int cellWidth, int cellHeight, int index)
{
    const qreal r = strip.devicePixelRatio();
    // copy() counts in device pixels, so the ratio is multiplied in. Cell 7 of an 18 × 24 strip at
    // ratio 2 starts at x = 252 and is 36 × 48.
    return Argb(strip).copy(qRound(index * cellWidth * r), 0, qRound(cellWidth * r), qRound(cellHeight * r));
}

QImage BufferCell(const TCounter& counter, int cellWidth, int cellHeight, int index)
{
    const QPixmap& buffer = counter.BufferBitmap();
    const qreal r = buffer.devicePixelRatio();
    return Argb(buffer).copy(qRound(index * cellWidth * r), 0, qRound(cellWidth * r), qRound(cellHeight * r));
}

// The cells the buffer shows, each compared with the strip's cells; '?' for a
// cell that matches none.
QString ShownDigits(const TCounter& counter, const QPixmap& strip, int cellWidth, int cellHeight)
{
    QString shown;
    for (int i = 0; i < counter.NumDigits(); ++i) {
        const QImage cell = BufferCell(counter, cellWidth, cellHeight, i);
        QChar digit = u'?';
        // The search does not stop at a match, so if two cells of a strip were alike, the higher
        // digit would be reported. Strips used here need ten different cells.
        for (int d = 0; d < 10; ++d)
            if (cell == StripCell(strip, cellWidth, cellHeight, d))
                digit = QChar(u'0' + d);
        shown += digit;
    }
    return shown;
}

// grab() paints the widget at once, even when it was never shown, so this also brings the strip
// and the buffer into being.
QImage Rendered(TCounter& counter)
{
    return Argb(counter.grab());
}

// A strip of ten solid cells, each of its own colour; with seeThrough, the
// right column of every cell is transparent.
QPixmap ColourStrip(int cellWidth, int cellHeight, int shift, bool seeThrough = false)
{
    QImage image(cellWidth * 10, cellHeight, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory. The columns left out by seeThrough are transparent
    // only because of this fill.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Hues lie 36 degrees apart, so ten cells go once round the circle without a repeat. A shift
    // of 180 gives digit d the colour that digit d + 5, modulo 10, has without a shift.
    for (int d = 0; d < 10; ++d)
        p.fillRect(d * cellWidth, 0, cellWidth - (seeThrough ? 1 : 0), cellHeight,
                   QColor::fromHsv((d * 36 + shift) % 360, 255, 200));
    p.end();
    return QPixmap::fromImage(image);
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, and initTestCase runs before the others.
class TestCounter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void display_data();
    void display();
    void autoSizeNeverShrinks();
    void autoSizeSwitchedOnWidens();
    void numDigits_data();
    void numDigits();
    void valueIsCutTo20();
    void nonDigitRefused_data();
    void nonDigitRefused();
    void userDefinedNeedsABitmap();
    void userBitmapShowsAfterNextLoad();
    void groundIsTheParentsColour();
    void stretch();
    void writersThatChangeNothingDoNotRepaint_data();
    void writersThatChangeNothingDoNotRepaint();
    void showHint();
    void pixelsComeFromTheScreensDensity();
    void stripIsReadWhenFirstPainted();
};

void TestCounter::initTestCase()
{
    // A failure here stops the run before the other tests, whose pixel sizes would mean little at
    // an unexpected ratio.
    QCOMPARE(qApp->devicePixelRatio(), ExpectedDevicePixelRatio());
}

void TestCounter::defaults()
{
    QWidget parent;
    TCounter counter(&parent);
    QVERIFY(counter.AutoSize());
    QCOMPARE(counter.CounterType(), ctTraditional);
    QCOMPARE(counter.NumDigits(), 8);
    QVERIFY(!counter.Stretch());
    QVERIFY(counter.UserBitmap().isNull());
    QCOMPARE(counter.Value(), QStringLiteral("0"));
    QVERIFY(counter.ShowHint());
    QCOMPARE(counter.DigitsWidth(), 144);
    QCOMPARE(counter.size(), QSize(144, 24));
    QCOMPARE(counter.focusPolicy(), Qt::NoFocus);
    QVERIFY(counter.testAttribute(Qt::WA_OpaquePaintEvent));
    const QPixmap strip = ArtPixmap("TRAD");
    counter.grab();
    QCOMPARE(ShownDigits(counter, strip, 18, 24), QStringLiteral("00000000"));
}

// The length of "shown" is also the expected number of cells, from which display() works out the
// width: "12345" on the LED strip means 5 * 18 = 90.
void TestCounter::display_data()
{
    QTest::addColumn<TCounterType>("type");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("led 7 on four") << ctLed << 4 << true << "7"
                                   << "0007";
    QTest::newRow("led widens to five") << ctLed << 4 << true << "12345"
                                        << "12345";
    QTest::newRow("led empty value") << ctLed << 4 << true << ""
                                     << "0000";
    QTest::newRow("led exactly full") << ctLed << 4 << true << "9876"
                                      << "9876";
    QTest::newRow("longer than the cells shows its end") << ctLed << 4 << false << "123456"
                                                         << "3456";
    QTest::newRow("small") << ctSmall << 3 << true << "42"
                           << "042";
    QTest::newRow("traditional") << ctTraditional << 6 << true << "1234567890"
                                 << "1234567890";
    QTest::newRow("typographical") << ctTypographical << 5 << true << "305"
                                   << "00305";
    QTest::newRow("gold") << ctGold << 2 << true << "8"
                          << "08";
    QTest::newRow("one digit") << ctGold << 1 << true << "0"
                               << "0";
}

void TestCounter::display()
{
    QFETCH(TCounterType, type);
    QFETCH(int, digits);
    QFETCH(bool, autoSize);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    const TStripInfo info = StripOf(type);

    QWidget parent;
    TCounter counter(&parent);
    // Auto size has to be settled before the value arrives. It is on by default, so "123456" would
    // widen the counter to six cells, and switching it off afterwards would not take them back.
    counter.SetAutoSize(autoSize);
    counter.SetCounterType(type);
    counter.SetNumDigits(digits);
    counter.SetValue(value);
    QCOMPARE(counter.NumDigits(), int(shown.size()));
    QCOMPARE(counter.width(), int(shown.size()) * info.CellWidth);
    QCOMPARE(counter.DigitsWidth(), counter.width());

    // At exactly the size of its cells the counter has no ground to show around them, so the
    // picture on screen can be compared with the buffer as a whole.
    counter.resize(counter.width(), info.CellHeight);
    const QImage screen = Rendered(counter);
    const QPixmap& buffer = counter.BufferBitmap();
    QCOMPARE(buffer.deviceIndependentSize().toSize(), QSize(int(shown.size()) * info.CellWidth, info.CellHeight));
    QCOMPARE(ShownDigits(counter, ArtPixmap(info.Name), info.CellWidth, info.CellHeight), shown);
    QCOMPARE(screen, Argb(buffer));
}

// Auto size only widens: after "12345" has made five cells (90 pixels), "7" keeps them and is
// padded to "00007".
void TestCounter::autoSizeNeverShrinks()
{
    QWidget parent;
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    counter.SetNumDigits(4);
    counter.SetValue("12345");
    QCOMPARE(counter.width(), 90);
    counter.SetValue("7");
    QCOMPARE(counter.NumDigits(), 5);
    QCOMPARE(counter.width(), 90);
    counter.grab();
    QCOMPARE(ShownDigits(counter, ArtPixmap("LED"), 18, 24), QStringLiteral("00007"));
}

// The value is kept in full while only four cells show, so switching auto size on can widen at
// once from 4 * 18 = 72 to 6 * 18 = 108.
void TestCounter::autoSizeSwitchedOnWidens()
{
    QWidget parent;
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    counter.SetAutoSize(false);
    counter.SetNumDigits(4);
    counter.SetValue("123456");
    QCOMPARE(counter.NumDigits(), 4);
    QCOMPARE(counter.width(), 72);
    counter.SetAutoSize(true);
    QCOMPARE(counter.NumDigits(), 6);
    QCOMPARE(counter.width(), 108);
}

// A request is held within 1 to 20, so -4 gives 1 and 21 gives 20. With auto size on, it is then
// raised to the value's length: 3 cells asked for "12345" gives 5.
void TestCounter::numDigits_data()
{
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("kept");

    QTest::newRow("plain") << true << "7" << 3 << 3;
    QTest::newRow("auto size keeps the value's length") << true << "12345" << 3 << 5;
    QTest::newRow("without auto size fewer than the value") << false << "12345" << 3 << 3;
    QTest::newRow("zero becomes one") << false << "" << 0 << 1;
    QTest::newRow("negative becomes one") << false << "" << -4 << 1;
    QTest::newRow("above twenty becomes twenty") << false << "1" << 21 << 20;
    QTest::newRow("twenty") << true << "1" << 20 << 20;
}

void TestCounter::numDigits()
{
    QFETCH(bool, autoSize);
    QFETCH(QString, value);
    QFETCH(int, requested);
    QFETCH(int, kept);

    QWidget parent;
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    // No row expects six cells, so a later SetNumDigits that did nothing would be noticed.
    counter.SetNumDigits(6);
    counter.SetAutoSize(autoSize);
    counter.SetValue(value);
    counter.SetNumDigits(requested);
    QCOMPARE(counter.NumDigits(), kept);
    QCOMPARE(counter.width(), 18 * kept);
    QCOMPARE(counter.height(), 24);
}

void TestCounter::valueIsCutTo20()
{
    QWidget parent;
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    const QString digits = QStringLiteral("1234567890123456789012345");
    counter.SetValue(digits);
    QCOMPARE(counter.Value(), digits.left(20));
    QCOMPARE(counter.NumDigits(), 20);
    QCOMPARE(counter.width(), 360);
    // A different tail beyond the twentieth digit makes no difference: the 22 characters are cut
    // to the same value as the 25 before.
    counter.SetValue(digits.left(20) + QStringLiteral("99"));
    QCOMPARE(counter.Value(), digits.left(20));
    counter.grab();
    QCOMPARE(ShownDigits(counter, ArtPixmap("LED"), 18, 24), digits.left(20));
}

// The two digits of other scripts count as digits in Unicode, so a test such as QChar::isDigit()
// would let them through; only '0' to '9' may pass. The last row has its letter at position 21, so
// the check must come before the cut to twenty, which would drop it.
void TestCounter::nonDigitRefused_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("letter") << "12a";
    QTest::newRow("blank") << " 1";
    QTest::newRow("minus") << "-1";
    QTest::newRow("point") << "1.5";
    QTest::newRow("other script's digit") << QStringLiteral("1\u0661");
    QTest::newRow("full-width digit") << QStringLiteral("\uFF11");
    QTest::newRow("after the twentieth character") << "12345678901234567890x";
}

void TestCounter::nonDigitRefused()
{
    QFETCH(QString, value);

    QWidget parent;
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    counter.SetNumDigits(4);
    counter.SetValue("42");
    // A refused value must leave everything as it was. Auto size is still on here, so a counter
    // that widened before checking would show up in the count and the width.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, counter.SetValue(value));
    QCOMPARE(counter.Value(), QStringLiteral("42"));
    QCOMPARE(counter.NumDigits(), 4);
    QCOMPARE(counter.width(), 72);
    counter.grab();
    QCOMPARE(ShownDigits(counter, ArtPixmap("LED"), 18, 24), QStringLiteral("0042"));
}

// Asking for the user type without a bitmap is ignored quietly, and so is a null bitmap, whereas a
// number outside the known types throws. In each case the LED type stays.
void TestCounter::userDefinedNeedsABitmap()
{
    QWidget parent;
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    counter.SetCounterType(ctUserdefined);
    QCOMPARE(counter.CounterType(), ctLed);
    counter.SetUserBitmap(QPixmap());
    QCOMPARE(counter.CounterType(), ctLed);
    // 6 lies within the enumeration's range of values but names no strip.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, counter.SetCounterType(static_cast<TCounterType>(6)));
    QCOMPARE(counter.CounterType(), ctLed);
}

void TestCounter::userBitmapShowsAfterNextLoad()
{
    QWidget parent;
    TCounter counter(&parent);
    counter.SetNumDigits(3);
    counter.SetValue("57");
    const QPixmap first = ColourStrip(10, 12, 0);
    const QPixmap second = ColourStrip(10, 12, 180);

    counter.SetUserBitmap(first);
    QCOMPARE(counter.CounterType(), ctUserdefined);
    counter.grab();
    QCOMPARE(ShownDigits(counter, first, 10, 12), QStringLiteral("057"));

    // With the user type already shown, a new bitmap is stored but not yet loaded. Had it been
    // loaded, the cells would read "502" against the first strip, because the two strips' colours
    // are five digits apart.
    counter.SetUserBitmap(second);
    QCOMPARE(counter.UserBitmap().toImage(), second.toImage());
    counter.grab();
    QCOMPARE(ShownDigits(counter, first, 10, 12), QStringLiteral("057"));

    counter.LoadDigits();
    counter.grab();
    QCOMPARE(ShownDigits(counter, second, 10, 12), QStringLiteral("057"));

    // The other way to a load is a change of type: coming back from LED, the bitmap shows without
    // a call to LoadDigits().
    counter.SetCounterType(ctLed);
    counter.SetUserBitmap(first);
    counter.grab();
    QCOMPARE(ShownDigits(counter, first, 10, 12), QStringLiteral("057"));
}

void TestCounter::groundIsTheParentsColour()
{
    const QColor ground(0, 128, 192);
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, ground);
    parent.setPalette(palette);
    TCounter counter(&parent);
    counter.SetNumDigits(2);
    counter.SetValue("3");

    // A strip with transparent columns lets the ground show through the cells.
    counter.SetUserBitmap(ColourStrip(10, 12, 0, true));
    counter.resize(20, 12);
    QImage screen = Rendered(counter);
    QCOMPARE(screen.size(), QSize(20, 12) * counter.devicePixelRatio());
    const int r = qRound(counter.devicePixelRatio());
    // The transparent column is the last of each 10-pixel cell, so x = 9 and x = 19 show the
    // ground, while (0, 0) lies in a solid part.
    QCOMPARE(screen.pixelColor(9 * r, 0), ground);
    QCOMPARE(screen.pixelColor(19 * r, 11 * r), ground);
    QVERIFY(screen.pixelColor(0, 0) != ground);

    // A control larger than its cells shows the ground beyond them.
    counter.resize(30, 20);
    screen = Rendered(counter);
    // Two cells cover 20 × 12 of the 30 × 20 control. The three points lie to the right of them,
    // below them, and in the far corner.
    QCOMPARE(screen.pixelColor(25 * r, 5 * r), ground);
    QCOMPARE(screen.pixelColor(5 * r, 15 * r), ground);
    QCOMPARE(screen.pixelColor(29 * r, 19 * r), ground);
}

void TestCounter::stretch()
{
    QWidget parent;
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    counter.SetNumDigits(4);
    counter.SetValue("7");
    counter.SetStretch(true);
    counter.resize(144, 48);
    // With stretch on, the size belongs to the caller, so changing the number of cells must not
    // resize the counter.
    counter.SetNumDigits(6);
    QCOMPARE(counter.size(), QSize(144, 48));
    counter.SetNumDigits(4);

    const QImage screen = Rendered(counter);
    // Four cells of 18 × 24 make a buffer of 72 × 24, here doubled in both directions. scaled()
    // picks the nearest pixel by default, so smoothing in the counter would fail the comparison.
    const QImage expected = Argb(counter.BufferBitmap().toImage().scaled(screen.size()));
    QCOMPARE(screen, expected);

    counter.SetStretch(false);
    QCOMPARE(counter.size(), QSize(72, 24));
}

// The rows repeat the state the test sets up before running them: LED, four cells, value "5", auto
// size on and stretch off. Change that set-up and these actions are no longer without effect.
void TestCounter::writersThatChangeNothingDoNotRepaint_data()
{
    QTest::addColumn<TCounterAction>("action");

    QTest::newRow("same value") << TCounterAction([](TCounter& c) { c.SetValue("5"); });
    QTest::newRow("same type") << TCounterAction([](TCounter& c) { c.SetCounterType(ctLed); });
    QTest::newRow("user type without a bitmap") << TCounterAction([](TCounter& c) { c.SetCounterType(ctUserdefined); });
    QTest::newRow("empty user bitmap") << TCounterAction([](TCounter& c) { c.SetUserBitmap(QPixmap()); });
    QTest::newRow("same stretch") << TCounterAction([](TCounter& c) { c.SetStretch(false); });
    QTest::newRow("same digits") << TCounterAction([](TCounter& c) { c.SetNumDigits(4); });
    QTest::newRow("same auto size") << TCounterAction([](TCounter& c) { c.SetAutoSize(true); });
    QTest::newRow("refused value") << TCounterAction([](TCounter& c) {
        try {
            c.SetValue("5x");
        } catch (const std::invalid_argument&) {
        }
    });
}

void TestCounter::writersThatChangeNothingDoNotRepaint()
{
    QFETCH(TCounterAction, action);

    QWidget parent;
    parent.resize(200, 100);
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    counter.SetNumDigits(4);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Counting starts once the window is exposed, so the paints of its first appearance do not add
    // to the numbers below.
    const TPaintCount paints(counter);

    counter.SetValue("5");
    QTRY_COMPARE(paints.Paints(), 1);
    action(counter);
    QVERIFY(FlushPaints(parent));
    QCOMPARE(paints.Paints(), 1);

    // A real change must still be counted; otherwise an unchanged count above could just mean that
    // painting had stopped.
    counter.SetValue("6");
    QTRY_COMPARE(paints.Paints(), 2);
}

void TestCounter::showHint()
{
    QWidget parent;
    parent.resize(200, 100);
    TCounter counter(&parent);
    counter.setToolTip("seconds");
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    const auto ask = [&counter] {
        // Sending the help event directly does without the hover delay and the real pointer. The
        // hint is tried switched off first, while no tip is up yet.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), counter.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&counter, &help);
    };
    counter.SetShowHint(false);
    QVERIFY(!counter.ShowHint());
    ask();
    QVERIFY(!QToolTip::isVisible());
    counter.SetShowHint(true);
    ask();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("seconds"));
    QToolTip::hideText();
}

void TestCounter::pixelsComeFromTheScreensDensity()
{
    const qreal ratio = qApp->devicePixelRatio();
    QWidget parent;
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    counter.SetNumDigits(4);
    counter.SetValue("7");
    const QPixmap strip = ArtPixmap("LED");
    QCOMPARE(strip.devicePixelRatio(), ratio);
    QCOMPARE(strip.size(), QSize(180, 24) * ratio);
    QCOMPARE(counter.size(), QSize(72, 24));

    const QImage screen = Rendered(counter);
    QCOMPARE(counter.BufferBitmap().devicePixelRatio(), ratio);
    QCOMPARE(counter.BufferBitmap().size(), QSize(72, 24) * ratio);
    QCOMPARE(screen.size(), QSize(72, 24) * ratio);
    // Each cell of the screen is the strip's cell pixel for pixel: nothing was
    // scaled on the way.
    const QImage seven = StripCell(strip, 18, 24, 7);
    // "7" on four cells is "0007", so the seven is the last cell and starts at 3 * 18 = 54, or at
    // device pixel 108 when the ratio is 2.
    QCOMPARE(screen.copy(qRound(54 * ratio), 0, seven.width(), seven.height()), seven);
    QCOMPARE(screen.copy(0, 0, seven.width(), seven.height()), StripCell(strip, 18, 24, 0));
}

// A counter is sized from the art's table of sizes; only the strip it shows
// is read, and only when it is painted.
void TestCounter::stripIsReadWhenFirstPainted()
{
    const QString suffix = ExpectedDevicePixelRatio() > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    // Looks in the pixmap cache without loading anything, so asking cannot itself cause the read
    // it is meant to detect.
    const auto read = [&suffix](const char* name) {
        return QPixmapCache::find(QStringLiteral(":/art/") + QLatin1String(name) + suffix, nullptr);
    };
    // The cache is shared by the whole process and may still hold strips from the tests before.
    QPixmapCache::clear();
    QWidget parent;
    TCounter counter(&parent);
    counter.SetCounterType(ctLed);
    counter.SetNumDigits(4);
    QCOMPARE(counter.size(), QSize(72, 24));
    // A counter starts as the traditional type, so this shows that passing through a type does not
    // read its strip.
    QVERIFY(!read("TRAD"));
    QVERIFY(!read("LED"));

    counter.grab();
    QVERIFY(read("LED"));
    QVERIFY(!read("TRAD"));
    QCOMPARE(ShownDigits(counter, ArtPixmap("LED"), 18, 24), QStringLiteral("0000"));
}

QTEST_MAIN(TestCounter)
#include "tst_counter.moc"
