// Placement by the outer frame. The offscreen platform frames every top-level
// window with 2 pixels all round as soon as it is shown, so a rule handed the
// client's size instead of the frame's shows here.

#include "Placement.h"

#include "ModalAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// A window that finds its size only while it is being shown, as a message box does.
class TLateSizedWindow : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void showEvent(QShowEvent* event) override
    {
        // Set before the base class sees the event. With 2 pixels of frame on each side this makes
        // 234x94 outside, the size firstShowingPlacesTheFrame() expects.
        setFixedSize(230, 90);
        QWidget::showEvent(event);
    }
};

// Waits until the window is exposed, because the tests read its frame, which it has only once
// shown.
bool ShowExposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

}  // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void centreFrameOn_data();
    void centreFrameOn();
    void centreFrameOnDesktop_data();
    void centreFrameOnDesktop();
    void firstShowingPlacesTheFrame_data();
    void firstShowingPlacesTheFrame();
    void laterShowingsStayWhereTheyWere();
    void moveFrameTo();
    void messageBoxCentredByItsFrame();
    void screenOf();
};

void TestPlacement::centreFrameOn_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("corner");
    // Across (1024 - 143) / 2 = 440.5 gives 440, and down (768 - 204) / 2 = 282.
    QTest::newRow("4x4 main window framed by openbox") << QRect(0, 0, 1024, 768) << QSize(143, 204) << QPoint(440, 282);
    QTest::newRow("halves dropped") << QRect(0, 0, 1024, 768) << QSize(221, 141) << QPoint(401, 313);
    // The offset is counted from the area's own corner: 1024 + (1280 - 266) / 2 = 1531.
    QTest::newRow("second screen") << QRect(1024, 0, 1280, 1024) << QSize(266, 204) << QPoint(1531, 410);
    // A frame too large stays centred and sticks out evenly on both sides: (640 - 700) / 2 = -30.
    // CentreFrameOnDesktop() differs here.
    QTest::newRow("larger than the area") << QRect(0, 0, 640, 480) << QSize(700, 500) << QPoint(-30, -10);
}

void TestPlacement::centreFrameOn()
{
    QFETCH(QRect, area);
    QFETCH(QSize, frame);
    QFETCH(QPoint, corner);
    QCOMPARE(CentreFrameOn(area, frame), corner);
}

void TestPlacement::centreFrameOnDesktop_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("4x4 main window on 1024x768: half dropped")
        << QRect(0, 0, 1024, 768) << QSize(147, 210) << QPoint(438, 279);
    QTest::newRow("3x3: 455.5 dropped to 455") << QRect(0, 0, 1024, 768) << QSize(113, 176) << QPoint(455, 296);
    // Centring would give a negative corner, so the frame is held at the desktop's edge and its
    // title stays in reach.
    QTest::newRow("larger than the desktop stays at 0") << QRect(0, 0, 640, 480) << QSize(691, 754) << QPoint(0, 0);
    QTest::newRow("two screens side by side") << QRect(0, 0, 2304, 1024) << QSize(147, 210) << QPoint(1078, 407);
    // The half is dropped before the origin is added: (2304 - 147) / 2 gives 1078, and -1280 +
    // 1078 = -202. Cutting -201.5 towards zero would give -201 instead.
    QTest::newRow("desktop starting left of the primary screen")
        << QRect(-1280, 0, 2304, 1024) << QSize(147, 210) << QPoint(-202, 407);
    // The frame is held at the desktop's own left edge, -1280, and not at 0.
    QTest::newRow("larger than a desktop starting left of the primary screen")
        << QRect(-1280, 0, 2304, 1024) << QSize(2400, 1100) << QPoint(-1280, 0);
}

void TestPlacement::centreFrameOnDesktop()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, frame);
    QFETCH(QPoint, corner);
    QCOMPARE(CentreFrameOnDesktop(desktop, frame), corner);
}

void TestPlacement::firstShowingPlacesTheFrame_data()
{
    QTest::addColumn<bool>("lateSized");
    QTest::addColumn<QSize>("outerSize");  // invalid: the client keeps its size
    QTest::newRow("client keeps its size") << false << QSize();
    QTest::newRow("outer size kept") << false << QSize(266, 204);
    QTest::newRow("sized while shown") << true << QSize();
}

void TestPlacement::firstShowingPlacesTheFrame()
{
    QFETCH(bool, lateSized);
    QFETCH(QSize, outerSize);
    std::unique_ptr<QWidget> window = lateSized ? std::make_unique<TLateSizedWindow>() : std::make_unique<QWidget>();
    window->resize(150, 100);
    std::optional<QSize> ruledFor;
    // The corner depends on the width handed in, so a wrong size shows in the position too: a
    // plain window framed at 154 goes to x = 254, where the client's 150 would put it at 250.
    PlaceOnFirstShow(
        *window,
        [&ruledFor](QSize outer) {
            ruledFor = outer;
            return QPoint(100 + outer.width(), 50);
        },
        outerSize);
    // Registering the rule must not run it, as the frame is not known until the window is shown.
    QVERIFY(!ruledFor);
    QVERIFY(ShowExposed(*window));

    const QRect frame = window->frameGeometry();
    // Without a frame around the client the checks below could not tell the two sizes apart.
    QVERIFY(frame.size() != window->size());
    QCOMPARE(ruledFor, std::optional<QSize>(frame.size()));
    QCOMPARE(frame.topLeft(), QPoint(100 + frame.width(), 50));
    // A valid outer size wins and the client shrinks to fit inside it. Otherwise the frame adds 4
    // pixels each way: 230x90 becomes 234x94 and 150x100 becomes 154x104.
    QCOMPARE(frame.size(), outerSize.isValid() ? outerSize : lateSized ? QSize(234, 94) : QSize(154, 104));
}

void TestPlacement::laterShowingsStayWhereTheyWere()
{
    QWidget window;
    window.resize(150, 100);
    int placements = 0;
    PlaceOnFirstShow(window, [&placements](QSize) {
        ++placements;
        return QPoint(200, 100);
    });
    QVERIFY(ShowExposed(window));
    // Stands for the user moving the window. A rule that ran again would bring it back to (200,
    // 100).
    window.move(40, 30);
    window.hide();
    QVERIFY(ShowExposed(window));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(40, 30));
    window.hide();
    QVERIFY(ShowExposed(window));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(40, 30));
    QCOMPARE(placements, 1);
}

void TestPlacement::moveFrameTo()
{
    QWidget window;
    window.resize(150, 100);
    MoveFrameTo(window, QPoint(60, 70));
    // Before the first showing there is no frame to allow for, so the client itself lands on the
    // point.
    QCOMPARE(window.geometry().topLeft(), QPoint(60, 70));
    QVERIFY(ShowExposed(window));
    MoveFrameTo(window, QPoint(80, 90));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(80, 90));
    // Now the frame's corner is at (80, 90) and the client starts 2 pixels further in.
    QCOMPARE(window.geometry().topLeft(), QPoint(82, 92));
    QCOMPARE(OuterSize(window), QSize(154, 104));
}

void TestPlacement::messageBoxCentredByItsFrame()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("A question?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The box has no owner, so the screen it is centred on is the primary one.
    PlaceOnFirstShow(box, CentredOnScreenOf(box));
    QRect frame;
    const TModalAnswerer answerer = AnswerModal<QMessageBox>([&frame](QMessageBox* shown) {
        // Read while the box is still up, since reject() takes it off the screen and lets exec()
        // return.
        frame = shown->frameGeometry();
        shown->reject();
    });
    box.exec();
    QVERIFY(answerer.Done());
    QCOMPARE(frame.topLeft(), CentreFrameOn(screen, frame.size()));
}

void TestPlacement::screenOf()
{
    // Telling screens apart needs the run on two screens; on one every
    // answer is the primary screen.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* last = screens.last();
    QWidget owner;
    owner.setGeometry(QRect(last->geometry().topLeft() + QPoint(50, 50), QSize(100, 100)));
    // The owner has to be on the screen first: the dialog and the widget below are never shown and
    // take their screen from it.
    QVERIFY(ShowExposed(owner));
    QCOMPARE(ScreenOf(owner), last);

    // Not yet shown: on its owner's screen, and a widget inside it on its window's.
    QDialog dialog(&owner);
    QCOMPARE(ScreenOf(dialog), last);
    QWidget inside(&dialog);
    QCOMPARE(ScreenOf(inside), last);

    // With no owner and no showing there is nothing to go by, which leaves the primary screen.
    QWidget alone;
    QCOMPARE(ScreenOf(alone), QGuiApplication::primaryScreen());
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
