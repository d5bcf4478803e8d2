#include "Application.h"
#include "Form1.h"
#include "GameSetup.h"

#include "Counter.h"
#include "SoftButt.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The density the test was registered for, so that a run meant for a dense
// screen cannot pass on an ordinary one.
qreal ExpectedDevicePixelRatio()
{
    return qEnvironmentVariableIsSet("MARVOLET_TEST_DPR") ? qEnvironmentVariable("MARVOLET_TEST_DPR").toDouble() : 1.0;
}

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

struct TShownForm {
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;

    TShownForm()
    {
        Form = std::make_unique<TForm1>(Dir.filePath(QStringLiteral("Halls.dat")).toStdString());
        Form->show();
    }
};

}  // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowGrabHasTheScreensDensity();
    void picturesAreTheirArt_data();
    void picturesAreTheirArt();
};

void TestHighDensity::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), ExpectedDevicePixelRatio());
}

void TestHighDensity::windowGrabHasTheScreensDensity()
{
    TShownForm shown;
    QVERIFY(QTest::qWaitForWindowExposed(shown.Form.get()));
    const QPixmap grab = shown.Form->grab();
    QCOMPARE(grab.devicePixelRatio(), ExpectedDevicePixelRatio());
    QCOMPARE(grab.size(), shown.Form->size() * ExpectedDevicePixelRatio());
    // The layout is in device-independent pixels, the same at every density.
    QCOMPARE(shown.Form->CellButtons.at(4, 4)->geometry(), QRect(34 * 4 - 32, 34 * 4 - 32, 34, 34));
}

void TestHighDensity::picturesAreTheirArt_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("set cell") << QStringLiteral("CellSet");
    QTest::newRow("clear cell") << QStringLiteral("CellClear");
    QTest::newRow("LED digit") << QStringLiteral("LED");
    QTest::newRow("Play button") << QStringLiteral("Play");
}

void TestHighDensity::picturesAreTheirArt()
{
    QFETCH(QString, what);
    TShownForm shown;
    TForm1& form = *shown.Form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A known board: all clear, then one move at (1, 1) sets its cross.
    form.SetTimerEnabled(false);
    SetUpBoard(form.Game(), {{1, 1}});
    form.Game().SetSeconds(75);

    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal r = ExpectedDevicePixelRatio();
    if (what == QLatin1String("LED")) {
        // The third of the four cells shows the 7; the last one lies partly
        // under the Play button.
        const int w = form.Counter1->DigitsWidth() / 4, h = form.Counter1->height();
        const QImage strip = ArtFile(what);
        QCOMPARE(strip.width(), qRound(10 * w * r));
        const QImage seven = strip.copy(qRound(7 * w * r), 0, qRound(w * r), qRound(h * r));
        QCOMPARE(window.copy(DeviceRect(form.Counter1, QRect(2 * w, 0, w, h))), seven);
        const QImage zero = strip.copy(0, 0, qRound(w * r), qRound(h * r));
        QCOMPARE(window.copy(DeviceRect(form.Counter1, QRect(0, 0, w, h))), zero);
    } else if (what == QLatin1String("Play")) {
        // The style centres the picture, where exactly is its own business,
        // and the soft frame covers its edge.
        const QImage art = ArtFile(what);
        const int edge = qRound(2 * r);
        const QImage glyph = art.copy(edge, edge, art.width() - 2 * edge, art.height() - 2 * edge);
        QVERIFY(Find(window, DeviceRect(form.SoftButt1, form.SoftButt1->rect()), glyph));
    } else {
        const QToolButton* button = form.CellButtons.at(what == QLatin1String("CellSet") ? 1 : 2, 2);
        QCOMPARE(window.copy(DeviceRect(button, QRect(2, 2, 30, 30))), ArtFile(what));
    }
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
