#include "Form1.h"

#include "Counter.h"
#include "SoftButt.h"

#include "Density.h"
#include "FindChild.h"
#include "Form1Fixture.h"
#include "GameSetup.h"
#include "TestMain.h"

#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <QtTest>

#include <optional>

namespace {

// The art file for the screen's density, read straight from the resources
// rather than through the program's loader.
QImage ArtFile(const QString& name)
{
    const QString suffix = ExpectedDevicePixelRatio() > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    QImage image(QStringLiteral(":/art/") + name + suffix);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A widget's rectangle in the window's grab, in device pixels.
QRect DeviceRect(const QWidget* widget, const QRect& inWidget)
{
    const qreal r = ExpectedDevicePixelRatio();
    const QPoint topLeft = widget->mapTo(widget->window(), inWidget.topLeft());
    return {qRound(topLeft.x() * r), qRound(topLeft.y() * r), qRound(inWidget.width() * r),
            qRound(inWidget.height() * r)};
}

// Where picture lies, pixel for pixel, inside area of image.
std::optional<QPoint> Find(const QImage& image, const QRect& area, const QImage& picture)
{
    for (int y = area.top(); y + picture.height() <= area.bottom() + 1; ++y)
        for (int x = area.left(); x + picture.width() <= area.right() + 1; ++x)
            if (image.copy(x, y, picture.width(), picture.height()) == picture)
                return QPoint(x, y);
    return std::nullopt;
}

// The window shown and at rest with a known board, its cross through (1, 1)
// set, and 75 seconds counted; none when it was not shown.
std::optional<QImage> KnownWindow(TFormFixture& form)
{
    form->show();
    if (!QTest::qWaitForWindowExposed(form.Form()))
        return std::nullopt;
    form->SetTimerEnabled(false);
    SetUpBoard(form.Game(), {{1, 1}});
    TGameTestDoor::SetSeconds(form.Game(), 75);
    return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowGrabHasTheScreensDensity();
    void cellPicturesAreTheirArt_data();
    void cellPicturesAreTheirArt();
    void ledDigitsAreTheirArt();
    void playButtonIsItsArt();
};

void TestHighDensity::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), ExpectedDevicePixelRatio());
}

void TestHighDensity::windowGrabHasTheScreensDensity()
{
    TFormFixture form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form()));
    const QPixmap grab = form->grab();
    QCOMPARE(grab.devicePixelRatio(), ExpectedDevicePixelRatio());
    QCOMPARE(grab.size(), form->size() * ExpectedDevicePixelRatio());
    // The layout is in device-independent pixels, the same at every density.
    if (const QToolButton* button = CellButton(*form, 4, 4))
        QCOMPARE(button->geometry(), QRect(34 * 4 - 32, 34 * 4 - 32, 34, 34));
}

void TestHighDensity::cellPicturesAreTheirArt_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("set cell") << QStringLiteral("CellSet") << QPoint(1, 2);
    QTest::newRow("clear cell") << QStringLiteral("CellClear") << QPoint(2, 2);
}

void TestHighDensity::cellPicturesAreTheirArt()
{
    QFETCH(QString, art);
    QFETCH(QPoint, cell);
    TFormFixture form;
    const std::optional<QImage> window = KnownWindow(form);
    QVERIFY(window);
    const QToolButton* button = CellButton(*form, cell.x(), cell.y());
    if (!button)
        return;
    QCOMPARE(window->copy(DeviceRect(button, QRect(2, 2, 30, 30))), ArtFile(art));
}

void TestHighDensity::ledDigitsAreTheirArt()
{
    TFormFixture form;
    const std::optional<QImage> window = KnownWindow(form);
    QVERIFY(window);
    const qreal r = ExpectedDevicePixelRatio();
    // The third of the four cells shows the 7; the last one lies partly
    // under the Play button.
    const TCounter* counter = Child<TCounter>(*form, "Counter1");
    if (!counter)
        return;
    const int w = counter->DigitsWidth() / 4, h = counter->height();
    const QImage strip = ArtFile(QStringLiteral("LED"));
    QCOMPARE(strip.width(), qRound(10 * w * r));
    const QImage seven = strip.copy(qRound(7 * w * r), 0, qRound(w * r), qRound(h * r));
    QCOMPARE(window->copy(DeviceRect(counter, QRect(2 * w, 0, w, h))), seven);
    const QImage zero = strip.copy(0, 0, qRound(w * r), qRound(h * r));
    QCOMPARE(window->copy(DeviceRect(counter, QRect(0, 0, w, h))), zero);
}

void TestHighDensity::playButtonIsItsArt()
{
    TFormFixture form;
    const std::optional<QImage> window = KnownWindow(form);
    QVERIFY(window);
    // The style centres the picture, where exactly is its own business, and
    // the soft frame covers its edge.
    const QImage art = ArtFile(QStringLiteral("Play"));
    const int edge = qRound(2 * ExpectedDevicePixelRatio());
    const QImage glyph = art.copy(edge, edge, art.width() - 2 * edge, art.height() - 2 * edge);
    const TSoftButt* play = Child<TSoftButt>(*form, "SoftButt1");
    if (!play)
        return;
    QVERIFY(Find(*window, DeviceRect(play, play->rect()), glyph));
}

MARVOLET_TEST_MAIN(TestHighDensity, taProgram)

#include "tst_highdensity.moc"
