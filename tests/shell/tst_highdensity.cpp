#include "Catalogues.h"
#include "Form1.h"

#include "Counter.h"
#include "SoftButt.h"

#include "Density.h"
#include "FindChild.h"
#include "Form1Fixture.h"
#include "GameSetup.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QToolButton>
#include <QtMath>
#include <QtTest>

#include <optional>

namespace {

// The art file for the screen's density, read straight from the resources
// rather than through the program's loader.
QImage ArtFile(const QString& name)
{
    const QString suffix = ExpectedArtRatio() > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    QImage image(QStringLiteral(":/art/") + name + suffix);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The picture a tool button shows for one file of the art at the screen's
// density: the toolkit scales it from the file's pixels to the screen's.
QImage Scaled(const QString& name, bool doubleSize)
{
    QPixmap file(QStringLiteral(":/art/") + name + (doubleSize ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    file.setDevicePixelRatio(doubleSize ? 2.0 : 1.0);
    return QIcon(file)
        .pixmap(file.deviceIndependentSize().toSize(), ExpectedDevicePixelRatio())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The inside of picture, without the edge of edge device pixels that the
// button's frame may cover.
QImage Inside(const QImage& picture, int edge)
{
    return picture.copy(edge, edge, picture.width() - 2 * edge, picture.height() - 2 * edge);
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

// A window shown at rest, and where one of its buttons lies in its grab.
struct TButtonShot {
    QImage Window;
    QRect Button;
};

// The main window as KnownWindow shows it, or the modal window that menuItem
// opens from it, with its button called name.
std::optional<TButtonShot> ShotOf(TFormFixture& form, const QString& menuItem, const QString& name)
{
    const std::optional<QImage> main = KnownWindow(form);
    if (!main)
        return std::nullopt;
    if (menuItem.isEmpty()) {
        const QWidget* button = Child<QToolButton>(*form, name);
        if (!button)
            return std::nullopt;
        return TButtonShot{*main, DeviceRect(button, button->rect())};
    }
    std::optional<TButtonShot> shot;
    const TModalAnswerer answerer = AnswerModal([&](QWidget* window) {
        if (QTest::qWaitForWindowExposed(window)) {
            if (const QWidget* button = Child<QToolButton>(*window, name))
                shot = TButtonShot{window->grab().toImage().convertToFormat(QImage::Format_RGB32),
                                   DeviceRect(button, button->rect())};
        }
        window->close();
    });
    if (QAction* item = Child<QAction>(*form, menuItem))
        item->trigger();
    return shot;
}

}  // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowGrabHasTheScreensDensity();
    void picturesAreTheScreensArt_data();
    void picturesAreTheScreensArt();
    void ledDigitsAreTheirArt();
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

void TestHighDensity::picturesAreTheScreensArt_data()
{
    QTest::addColumn<QString>("art");
    // The menu item that opens the window holding the button; none for the
    // main window.
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("button");
    // The language whose catalogue is installed: its own pictures with words
    // are as sharp as the English ones.
    QTest::addColumn<QString>("locale");
    const QString english = QStringLiteral("en_US");
    QTest::newRow("set cell") << "CellSet" << QString() << TForm1::CellButtonName(1, 2) << english;
    QTest::newRow("clear cell") << "CellClear" << QString() << TForm1::CellButtonName(2, 2) << english;
    QTest::newRow("Play") << "Play" << QString() << "SoftButt1" << english;
    QTest::newRow("Ok of the hall of fame") << "Ok"
                                            << "Halloffame1"
                                            << "SoftButt1" << english;
    QTest::newRow("Clear of the hall of fame") << "Clear"
                                               << "Halloffame1"
                                               << "SoftButt2" << english;
    QTest::newRow("Polish Play") << "pl/Play" << QString() << "SoftButt1"
                                 << "pl_PL";
    QTest::newRow("German Ok of the hall of fame") << "de/Ok"
                                                   << "Halloffame1"
                                                   << "SoftButt1"
                                                   << "de_DE";
    QTest::newRow("German Clear of the hall of fame") << "de/Clear"
                                                      << "Halloffame1"
                                                      << "SoftButt2"
                                                      << "de_DE";
}

// Every picture is its file for the screen, the double-size one at any ratio
// above 1, scaled down to the screen's pixels: the soft buttons as sharp as
// the cells, never the single picture blown up.
void TestHighDensity::picturesAreTheScreensArt()
{
    QFETCH(QString, art);
    QFETCH(QString, menuItem);
    QFETCH(QString, button);
    QFETCH(QString, locale);
    TCatalogues catalogues{QLocale(locale)};
    catalogues.Install();
    TFormFixture form;
    const std::optional<TButtonShot> shot = ShotOf(form, menuItem, button);
    QVERIFY(shot);
    const bool doubleSize = ExpectedArtRatio() > 1.0;
    const int edge = qCeil(2 * ExpectedDevicePixelRatio());
    const QImage sharp = Inside(Scaled(art, doubleSize), edge);
    const QImage other = Inside(Scaled(art, !doubleSize), edge);
    QVERIFY(sharp != other);
    QVERIFY(Find(shot->Window, shot->Button, sharp));
    QVERIFY(!Find(shot->Window, shot->Button, other));
}

void TestHighDensity::ledDigitsAreTheirArt()
{
    // Between whole ratios a digit cell falls between device pixels, so no
    // file's pixels show unchanged.
    if (ExpectedDevicePixelRatio() != ExpectedArtRatio())
        QSKIP("the screen's ratio is not the art's");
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

MARVOLET_TEST_MAIN(TestHighDensity, taProgram)

#include "tst_highdensity.moc"
