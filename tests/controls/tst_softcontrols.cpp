/*
 * Tests how TSoftButt and TSoftPann paint their frames and how the button answers pointer,
 * keyboard and modal windows. The frame tests paint the control and a plain Qt widget in the same
 * state, then divide the pixels: FrameFaults checks the listed frame pixels against fixed colours,
 * and BaseFaults expects the inside to equal Qt's own painting, inverted where the dotted ring
 * lies. THost provides the visible window that pointer events need. Mouse and cursor state
 * outlives a single test, so the helpers release the button and move the pointer away when they
 * finish.
 */
#include "Art.h"
#include "FormKit.h"
#include "SoftButt.h"
#include "SoftPann.h"

#include "ModalAnswerer.h"
#include "PaintCount.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <span>

using TButtonAction = std::function<void(QToolButton&)>;
Q_DECLARE_METATYPE(TButtonAction)
Q_DECLARE_METATYPE(TBevelCut)

enum class TPointer { Stays, LeavesDuringModal, ShowsUnder };
Q_DECLARE_METATYPE(TPointer)

namespace {

// The edge a test expects to see. None means that the control adds no frame and the whole surface
// must look like the toolkit's.
enum class TFrame { None, Raised, Sunken };

const QColor FaceGrey(191, 191, 191);
const QColor Light(231, 231, 231);
const QColor Dark(102, 102, 102);
const QColor Mid(153, 153, 153);
const QColor White(255, 255, 255);

// A position in device-independent pixels with the colour expected there; Covers() extends it to
// the device pixels behind it.
struct TPixel {
    int X;
    int Y;
    QColor Colour;
};

// What the frames leave at their characteristic pixels on a 35 × 25 control,
// worked out from the line rule (first point painted, last not) and the order
// in which the lines overpaint each other.
const TPixel RaisedPixels[] = {
    {0, 0, Light},  {1, 0, Light},     {17, 0, Light},    {32, 0, Light},    {0, 1, Light},  {0, 12, Light},
    {0, 21, Light}, {33, 0, FaceGrey}, {0, 22, FaceGrey}, {0, 23, FaceGrey}, {34, 0, Mid},   {0, 24, Mid},
    {33, 1, Mid},   {33, 21, Mid},     {33, 22, Mid},     {32, 22, Mid},     {32, 23, Mid},  {16, 23, Mid},
    {1, 23, Mid},   {1, 24, Dark},     {17, 24, Dark},    {33, 24, Dark},    {34, 24, Dark}, {34, 23, Dark},
    {34, 12, Dark}, {34, 1, Dark},     {33, 23, Dark},    {1, 1, White},
};

// The counterpart of the raised table: dark lines now run along the top and left, light ones along
// the bottom and right, and the white pixel moves from (1, 1) to (33, 23).
const TPixel SunkenPixels[] = {
    {0, 0, Dark},      {1, 0, Dark},    {33, 0, Dark},   {0, 1, Dark},    {0, 12, Dark},     {0, 23, Dark},
    {1, 1, Dark},      {34, 0, Mid},    {0, 24, Mid},    {2, 1, Mid},     {3, 1, Mid},       {33, 1, Mid},
    {2, 2, Mid},       {1, 2, Mid},     {1, 12, Mid},    {1, 23, Mid},    {34, 1, FaceGrey}, {34, 2, FaceGrey},
    {1, 24, FaceGrey}, {34, 3, Light},  {34, 12, Light}, {34, 23, Light}, {34, 24, Light},   {2, 24, Light},
    {33, 24, Light},   {33, 23, White},
};

// The pixel tables above are written out for exactly this size, so changing either number means
// working them out again.
constexpr int W = 35, H = 25;

// The span points into the static tables and stays valid. For None it is empty, so FrameFaults
// finds nothing and BaseFaults compares the entire surface.
std::span<const TPixel> PixelsOf(TFrame frame)
{
    switch (frame) {
    case TFrame::Raised:
        return RaisedPixels;
    case TFrame::Sunken:
        return SunkenPixels;
    case TFrame::None:
        break;
    }
    return {};
}

int Ratio(const QImage& image)
{
    return qRound(image.devicePixelRatio());
}

// Reads just the top left device pixel of the square that makes up (x, y); Covers() looks at the
// full square.
QColor At(const QImage& image, int x, int y)
{
    const int r = Ratio(image);
    return image.pixelColor(x * r, y * r);
}

// Whether every device pixel of the device-independent pixel (x, y) is colour.
bool Covers(const QImage& image, int x, int y, const QColor& colour)
{
    const int r = Ratio(image);
    for (int dy = 0; dy < r; ++dy)
        for (int dx = 0; dx < r; ++dx)
            if (image.pixelColor(x * r + dx, y * r + dy) != colour)
                return false;
    return true;
}

bool Listed(std::span<const TPixel> pixels, int x, int y)
{
    for (const TPixel& p : pixels)
        if (p.X == x && p.Y == y)
            return true;
    return false;
}

QString Describe(int x, int y, const QColor& actual, const QColor& expected)
{
    return QStringLiteral("(%1, %2) is %3, expected %4").arg(x).arg(y).arg(actual.name(), expected.name());
}

QStringList FrameFaults(const QImage& image, TFrame frame)
{
    QStringList faults;
    for (const TPixel& p : PixelsOf(frame))
        if (!Covers(image, p.X, p.Y, p.Colour))
            faults << Describe(p.X, p.Y, At(image, p.X, p.Y), p.Colour);
    return faults;
}

// The ring is the outline from (2, 2) to (31, 21), and its dots sit where x + y is even: (2, 2)
// and (4, 2) are dots, (3, 2) is not.
bool OnDottedRing(int x, int y)
{
    const bool outline =
        ((x == 2 || x == W - 4) && y >= 2 && y <= H - 4) || ((y == 2 || y == H - 4) && x >= 2 && x <= W - 4);
    return outline && (x + y) % 2 == 0;
}

QColor Inverted(const QColor& c)
{
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

// Compares every pixel the frame does not own with the toolkit's own painting,
// inverted on the dotted ring when dots are expected.
QStringList BaseFaults(const QImage& image, const QImage& toolkit, TFrame frame, bool dots)
{
    QStringList faults;
    const std::span<const TPixel> owned = PixelsOf(frame);
    const int r = Ratio(image);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Needed besides the border test below, because one listed pixel of each frame lies
            // inside that border: (32, 22) when raised and (2, 2) when sunken.
            if (Listed(owned, x, y))
                continue;
            // A frame takes up the two outermost rows and columns, here x below 2 or above 32 and
            // y below 2 or above 22. The tables list only samples of it, so the rest is left out
            // of the comparison.
            if (frame != TFrame::None && (x < 2 || y < 2 || x > W - 3 || y > H - 3))
                continue;
            // One counter walks the r * r device pixels of a square. At ratio 2, d = 3 gives the
            // offset (1, 1).
            for (int d = 0; d < r * r; ++d) {
                const int px = x * r + d % r, py = y * r + d / r;
                const QColor base = toolkit.pixelColor(px, py);
                const QColor expected = dots && OnDottedRing(x, y) ? Inverted(base) : base;
                // Stops at ten entries so that a picture that is wrong throughout still gives a
                // readable message.
                if (image.pixelColor(px, py) != expected && faults.size() < 10)
                    faults << Describe(x, y, image.pixelColor(px, py), expected);
            }
        }
    return faults;
}

QImage Argb(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // Ratio() takes the density from the image, and the other helpers turn coordinates into device
    // pixels with it.
    image.setDevicePixelRatio(pixmap.devicePixelRatio());
    return image;
}

// A shown window holding one control at (10, 10).
class THost {
public:
    THost()
    {
        FWindow.resize(120, 80);
        // At the screen's origin, positions in the window and on the screen agree, which the test
        // that shows a window under the pointer relies on.
        FWindow.move(0, 0);
    }
    template <class T>
    T& Add(std::unique_ptr<T> control)
    {
        T& added = *control;
        // From here the window owns the control, and release() below keeps the unique_ptr from
        // deleting it a second time. The reference is taken beforehand because the pointer is
        // empty after that.
        control->setParent(&FWindow);
        control->move(10, 10);
        control.release();
        // Shown only after the control is inside, since a child added to a visible window stays
        // hidden until it is shown itself.
        FWindow.show();
        if (!QTest::qWaitForWindowExposed(&FWindow))
            qWarning("the test window was not exposed");
        return added;
    }
    [[nodiscard]] QWidget& Window() { return FWindow; }

private:
    QWidget FWindow;
};

// The events are processed at once so that the button knows it is hovered before the caller grabs
// it.
void MoveIn(QToolButton& b)
{
    QTest::mouseMove(&b, QPoint(W / 2, H / 2));
    QCoreApplication::processEvents();
}

void MoveOut(QToolButton& b)
{
    // The control ends at (45, 35) and the window at (120, 80), so this point is off the control
    // but still in the window.
    QTest::mouseMove(b.parentWidget(), QPoint(100, 70));
    QCoreApplication::processEvents();
}

// Leaves the mouse button down; the caller has to see to the release.
void Press(QToolButton& b)
{
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(W / 2, H / 2));
}

// Runs the same steps on either kind of button, so a difference in the pictures comes from the
// class alone. The flag held says that prepare leaves the mouse button down and a release is due.
QImage RenderButton(QToolButton& button, const TButtonAction& prepare, bool held)
{
    button.setIcon(QIcon(ArtPixmap("Play")));
    button.setIconSize({32, 22});
    button.resize(W, H);
    prepare(button);
    // The picture is taken before the tidying up below, which would change the state being tested.
    const QImage image = Argb(button.grab());
    // A disabled widget drops the release, which would leave the mouse button
    // held for the rows that follow.
    button.setEnabled(true);
    if (held)
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(W / 2, H / 2));
    MoveOut(button);
    return image;
}

}  // namespace

class TestSoftControls : public QObject {
    Q_OBJECT

private slots:
    void buttonDefaults();
    void buttonClicksWithoutTakingFocus();
    void buttonFrame_data();
    void buttonFrame();
    void showFocusRingRepaintsNothing();
    void glyphShowsAtItsOwnSize();
    void mnemonicClicks_data();
    void mnemonicClicks();
    void ringFollowsPointerAcrossModalWindow_data();
    void ringFollowsPointerAcrossModalWindow();
    void panelDefaults();
    void panelFrame_data();
    void panelFrame();
};

void TestSoftControls::buttonDefaults()
{
    TSoftButt button;
    QCOMPARE(button.size(), QSize(35, 25));
    QVERIFY(button.ShowFocusRing());
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QVERIFY(!button.autoRaise());
}

void TestSoftControls::buttonClicksWithoutTakingFocus()
{
    THost host;
    // Added before host.Add() shows the window, so that it appears together with it.
    auto* other = new QToolButton(&host.Window());
    other->setFocusPolicy(Qt::StrongFocus);
    other->move(60, 40);
    TSoftButt& button = host.Add(std::make_unique<TSoftButt>());
    host.Window().activateWindow();
    // Keyboard focus takes effect only in an active window; without this wait focusWidget() could
    // still be null.
    QVERIFY(QTest::qWaitForWindowActive(&host.Window()));
    other->setFocus();
    QSignalSpy clicks(&button, &QToolButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(QApplication::focusWidget(), other);
}

// The column ring is what SetShowFocusRing() gets, and dots says whether the ring should be seen.
// As the rows have it, dots need the ring allowed, the pointer over the button and no press.
void TestSoftControls::buttonFrame_data()
{
    QTest::addColumn<TButtonAction>("prepare");
    QTest::addColumn<bool>("ring");
    QTest::addColumn<bool>("held");
    QTest::addColumn<TFrame>("frame");
    QTest::addColumn<bool>("dots");

    const TButtonAction nothing = [](QToolButton&) {};
    const TButtonAction flat = [](QToolButton& b) { b.setAutoRaise(true); };
    QTest::newRow("resting") << nothing << true << false << TFrame::Raised << false;
    QTest::newRow("held") << TButtonAction(Press) << true << true << TFrame::Sunken << false;
    QTest::newRow("released") << TButtonAction([](QToolButton& b) {
        Press(b);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(W / 2, H / 2));
    }) << true << false << TFrame::Raised
                              << false;
    QTest::newRow("held, dragged out") << TButtonAction([](QToolButton& b) {
        Press(b);
        // Lands at (55, 45), outside the 35 × 25 button. The mouse is still down, but the frame
        // must rise until the pointer returns.
        QTest::mouseMove(&b, QPoint(W + 20, H + 20));
    }) << true << true << TFrame::Raised
                                       << false;
    QTest::newRow("held, dragged out and back") << TButtonAction([](QToolButton& b) {
        Press(b);
        QTest::mouseMove(&b, QPoint(W + 20, H + 20));
        QTest::mouseMove(&b, QPoint(W / 2, H / 2));
    }) << true << true << TFrame::Sunken << false;
    // The sunken frame goes with a mouse press over the button, not with isDown(), so a button set
    // down by code keeps the raised frame.
    QTest::newRow("latched down") << TButtonAction([](QToolButton& b) { b.setDown(true); }) << true << false
                                  << TFrame::Raised << false;
    QTest::newRow("checked") << TButtonAction([](QToolButton& b) {
        b.setCheckable(true);
        b.setChecked(true);
    }) << true << false << TFrame::Raised
                             << false;
    QTest::newRow("disabled") << TButtonAction([](QToolButton& b) { b.setEnabled(false); }) << true << false
                              << TFrame::Raised << false;
    QTest::newRow("disabled while held") << TButtonAction([](QToolButton& b) {
        Press(b);
        b.setEnabled(false);
    }) << true << true << TFrame::Raised << false;
    QTest::newRow("hovered") << TButtonAction(MoveIn) << true << false << TFrame::Raised << true;
    QTest::newRow("hovered without ring") << TButtonAction(MoveIn) << false << false << TFrame::Raised << false;
    QTest::newRow("hovered, then left") << TButtonAction([](QToolButton& b) {
        MoveIn(b);
        MoveOut(b);
    }) << true << false << TFrame::Raised
                                        << false;
    QTest::newRow("hovered and held") << TButtonAction([](QToolButton& b) {
        MoveIn(b);
        Press(b);
    }) << true << true << TFrame::Sunken
                                      << false;
    // A flat button has no frame until the pointer is over it; from then on it behaves as the
    // others do.
    QTest::newRow("flat") << flat << true << false << TFrame::None << false;
    QTest::newRow("flat, latched down") << TButtonAction([](QToolButton& b) {
        b.setAutoRaise(true);
        b.setDown(true);
    }) << true << false << TFrame::None << false;
    QTest::newRow("flat, hovered") << TButtonAction([](QToolButton& b) {
        b.setAutoRaise(true);
        MoveIn(b);
    }) << true << false << TFrame::Raised
                                   << true;
    QTest::newRow("flat, hovered without ring") << TButtonAction([](QToolButton& b) {
        b.setAutoRaise(true);
        MoveIn(b);
    }) << false << false << TFrame::Raised << false;
    QTest::newRow("flat, hovered and held") << TButtonAction([](QToolButton& b) {
        b.setAutoRaise(true);
        MoveIn(b);
        Press(b);
    }) << true << true << TFrame::Sunken << false;
}

void TestSoftControls::buttonFrame()
{
    QFETCH(TButtonAction, prepare);
    QFETCH(bool, ring);
    QFETCH(bool, held);
    QFETCH(TFrame, frame);
    QFETCH(bool, dots);

    QImage soft;
    {
        // The block ends the first window's life before the second opens in the same place, so the
        // two never compete for the pointer.
        THost host;
        auto made = std::make_unique<TSoftButt>();
        made->SetShowFocusRing(ring);
        soft = RenderButton(host.Add(std::move(made)), prepare, held);
    }
    QImage toolkit;
    {
        THost host;
        toolkit = RenderButton(host.Add(std::make_unique<QToolButton>()), prepare, held);
    }
    // Comes before the pixel checks, because BaseFaults uses the first picture's ratio to address
    // both.
    QCOMPARE(soft.size(), toolkit.size());
    QCOMPARE(soft.size(), QSize(W, H) * Ratio(soft));
    const QStringList frameFaults = FrameFaults(soft, frame);
    QVERIFY2(frameFaults.isEmpty(), qPrintable(frameFaults.join("; ")));
    const QStringList baseFaults = BaseFaults(soft, toolkit, frame, dots);
    QVERIFY2(baseFaults.isEmpty(), qPrintable(baseFaults.join("; ")));
}

void TestSoftControls::showFocusRingRepaintsNothing()
{
    THost host;
    TSoftButt& button = host.Add(std::make_unique<TSoftButt>());
    MoveIn(button);
    // The paints caused by the pointer's arrival must be over before counting starts.
    QVERIFY(FlushPaints(host.Window()));
    const TPaintCount paints(button);
    button.SetShowFocusRing(false);
    QVERIFY(FlushPaints(host.Window()));
    // Switching the ring off while it shows only stores the setting; the dots may stay until
    // something else repaints the button.
    QCOMPARE(paints.Paints(), 0);
    QVERIFY(!button.ShowFocusRing());
    MoveOut(button);
}

void TestSoftControls::glyphShowsAtItsOwnSize()
{
    TSoftButt button;
    button.SetGlyph(ArtPixmap("Clear"));
    QCOMPARE(button.iconSize(), QSize(55, 22));
    QVERIFY(!button.icon().isNull());
}

// The letter belongs to the picture: "Ok" answers to Alt+O and "Clear" to Alt+C, while "Play" has
// none. Return, Enter and Escape must not click, so the button does not act as a dialog's default
// or cancel button.
void TestSoftControls::mnemonicClicks_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("clicks");

    QTest::newRow("Ok, Alt+O") << "Ok" << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("Clear, Alt+C") << "Clear" << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("Ok, Alt+C") << "Ok" << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("Ok, O alone") << "Ok" << int(Qt::Key_O) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Ok, Return") << "Ok" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Ok, Enter") << "Ok" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
    QTest::newRow("Ok, Escape") << "Ok" << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Play, Alt+P") << "Play" << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
}

void TestSoftControls::mnemonicClicks()
{
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, clicks);

    THost host;
    // The keys go to this field, so a click shows that the shortcut works from elsewhere in the
    // window and leaves the focus where it was.
    auto* edit = new QLineEdit(&host.Window());
    edit->setGeometry(10, 45, 100, 22);
    TSoftButt* button =
        MakeSoftButt(&host.Window(), QStringLiteral("SoftButt1"), picture, QRect(10, 10, W, H), picture, QString());
    host.Window().show();
    host.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.Window()));
    edit->setFocus();
    QSignalSpy clicked(button, &QToolButton::clicked);
    QTest::keyClick(edit, Qt::Key(key), modifiers);
    // A shortcut presses the button at once and clicks it a moment later.
    QCOMPARE(button->isDown(), clicks);
    if (clicks)
        QTRY_COMPARE(clicked.count(), 1);
    // For keys that must not click there is no wait: the button was not down right after the key,
    // so no delayed click is under way.
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestSoftControls::ringFollowsPointerAcrossModalWindow_data()
{
    QTest::addColumn<TPointer>("pointer");
    QTest::addColumn<bool>("dots");
    QTest::newRow("pointer stays on the button") << TPointer::Stays << true;
    QTest::newRow("pointer leaves while a modal window is up") << TPointer::LeavesDuringModal << false;
    QTest::newRow("window shown under the pointer") << TPointer::ShowsUnder << true;
}

void TestSoftControls::ringFollowsPointerAcrossModalWindow()
{
    QFETCH(TPointer, pointer);
    QFETCH(bool, dots);

    const auto make = [] {
        auto button = std::make_unique<TSoftButt>();
        button->SetGlyph(ArtPixmap("Play"));
        button->resize(W, H);
        return button;
    };
    // Lies clear of the 120 × 80 host window and of the dialog, which covers 300 to 400 in both
    // directions.
    const QPoint away(700, 700);
    QCursor::setPos(away);
    QImage resting, hovered;
    {
        // This round only collects the two reference pictures, taken from a button made in the
        // same way as the one under test.
        THost host;
        TSoftButt& button = host.Add(make());
        resting = Argb(button.grab());
        MoveIn(button);
        hovered = Argb(button.grab());
        QCursor::setPos(away);
    }
    // If both pictures were alike, the comparison at the end would pass whatever the button did.
    QVERIFY(hovered != resting);

    THost host;
    // The pointer is put at (27, 22), the button's centre, before the window exists, so no mouse
    // movement announces it.
    if (pointer == TPointer::ShowsUnder)
        QCursor::setPos(QPoint(10 + W / 2, 10 + H / 2));
    TSoftButt& button = host.Add(make());
    host.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.Window()));
    if (pointer != TPointer::ShowsUnder) {
        // The button's own click opens the modal window, as in the dialogs:
        // the mouse button is still down on it when the modal window comes up.
        QDialog dialog(&host.Window());
        // Away from the button, so that when the pointer stays, it is still over the button once
        // the dialog has closed.
        dialog.setGeometry(300, 300, 100, 100);
        QObject::connect(&button, &QToolButton::clicked, &dialog, &QDialog::exec);
        // Must be in place before the click: exec() runs inside the clicked signal, so
        // mouseClick() does not return until the dialog has been answered.
        const TModalAnswerer answer = AnswerModal<QDialog>([pointer](QDialog* d) {
            if (pointer == TPointer::LeavesDuringModal)
                QCursor::setPos(d->mapToGlobal(d->rect().center()));
            d->accept();
        });
        const QPoint centre(10 + W / 2, 10 + H / 2);
        QCursor::setPos(host.Window().mapToGlobal(centre));
        // Sent to the native window instead of the button, so that Qt itself finds the widget
        // under the pointer and keeps track of it.
        QTest::mouseClick(host.Window().windowHandle(), Qt::LeftButton, {}, centre);
        QVERIFY(answer.Done());
        // As the window manager does when the modal window has gone.
        host.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.Window()));
    }
    // Enter and leave events can arrive late after a window change, so the button is grabbed again
    // until it matches or the time runs out.
    QTRY_COMPARE(Argb(button.grab()), dots ? hovered : resting);
    QCursor::setPos(away);
    QCoreApplication::processEvents();
}

void TestSoftControls::panelDefaults()
{
    TSoftPann panel;
    QCOMPARE(panel.BevelOuter(), TSoftPann::bvRaised);
    QVERIFY(panel.autoFillBackground());
}

// An empty bevel means that SetBevelOuter() is not called, which tests the default. toolkitStyle
// is the QFrame style whose inside the panel must match.
void TestSoftControls::panelFrame_data()
{
    QTest::addColumn<std::optional<TBevelCut>>("bevel");
    QTest::addColumn<int>("toolkitStyle");
    QTest::addColumn<TFrame>("frame");

    QTest::newRow("default") << std::optional<TBevelCut>() << int(QFrame::Panel | QFrame::Raised) << TFrame::Raised;
    QTest::newRow("none") << std::optional(bvNone) << int(QFrame::NoFrame) << TFrame::None;
    QTest::newRow("lowered") << std::optional(bvLowered) << int(QFrame::Panel | QFrame::Sunken) << TFrame::Sunken;
    QTest::newRow("raised") << std::optional(bvRaised) << int(QFrame::Panel | QFrame::Raised) << TFrame::Raised;
    // bvSpace looks raised at the edge, yet its inside is compared with a QFrame that has no
    // frame.
    QTest::newRow("space") << std::optional(bvSpace) << int(QFrame::NoFrame) << TFrame::Raised;
}

void TestSoftControls::panelFrame()
{
    QFETCH(std::optional<TBevelCut>, bevel);
    QFETCH(int, toolkitStyle);
    QFETCH(TFrame, frame);

    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0, 128, 192));
    TSoftPann panel;
    panel.setPalette(palette);
    panel.resize(W, H);
    if (bevel)
        panel.SetBevelOuter(*bevel);
    QFrame plain;
    plain.setPalette(palette);
    // A QFrame does not fill its background by default, whereas the panel does, so the reference
    // has to be told to.
    plain.setAutoFillBackground(true);
    plain.setFrameStyle(toolkitStyle);
    plain.setLineWidth(1);
    plain.resize(W, H);

    const QImage soft = Argb(panel.grab());
    const QImage toolkit = Argb(plain.grab());
    if (frame == TFrame::None)
        QCOMPARE(soft, toolkit);
    const QStringList frameFaults = FrameFaults(soft, frame);
    QVERIFY2(frameFaults.isEmpty(), qPrintable(frameFaults.join("; ")));
    const QStringList baseFaults = BaseFaults(soft, toolkit, frame, false);
    QVERIFY2(baseFaults.isEmpty(), qPrintable(baseFaults.join("; ")));
    // The centre, (17, 12), must show the palette's own colour. Comparing with the QFrame alone
    // would miss a case where both ignored the palette.
    QCOMPARE(At(soft, W / 2, H / 2), QColor(0, 128, 192));
}

QTEST_MAIN(TestSoftControls)
#include "tst_softcontrols.moc"
