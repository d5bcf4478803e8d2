// Asking an X window manager for the frame of a window before it is mapped,
// on an Xvfb server of the test's own: first with no window manager, then
// with one that claims the request and never answers, then with openbox,
// whose answer must be the frame it then draws. Skips only when Xvfb or
// openbox is not installed.

#include "FrameExtents.h"
#include "FrameWatch.h"
#include "Placement.h"
#include "WindowManager.h"
#include "XServer.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QtTest>

#include <chrono>
#include <memory>
#include <optional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace std::chrono_literals;

namespace {

TXServer* Server = nullptr;
TXServer::TState ServerState = TXServer::xsNotInstalled;

// Asks for the frame where the placement does: as the native window is
// shown, the last moment before it is mapped.
class TAskOnShow : public QObject {
public:
    explicit TAskOnShow(QWidget& window)
    {
        window.winId();
        window.windowHandle()->installEventFilter(this);
    }

    std::optional<QMargins> Told;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The answer ends the wait: the bound only has to outlast a window manager on a loaded machine.
        if (event->type() == QEvent::Show)
            Told = RequestFrameExtents(*static_cast<QWindow*>(watched), 20s);
        return QObject::eventFilter(watched, event);
    }
};

// For its life, the root of the server says that a window manager answers
// _NET_REQUEST_FRAME_EXTENTS, where none does.
class TSilentWindowManager {
public:
    explicit TSilentWindowManager(const QString& display) : FDisplay(XOpenDisplay(display.toLocal8Bit().constData()))
    {
        if (!FDisplay)
            return;
        FSupported = XInternAtom(FDisplay, "_NET_SUPPORTED", False);
        Atom request = XInternAtom(FDisplay, "_NET_REQUEST_FRAME_EXTENTS", False);
        XChangeProperty(FDisplay, DefaultRootWindow(FDisplay), FSupported, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&request), 1);
        XSync(FDisplay, False);
    }
    ~TSilentWindowManager()
    {
        if (!FDisplay)
            return;
        XDeleteProperty(FDisplay, DefaultRootWindow(FDisplay), FSupported);
        XCloseDisplay(FDisplay);
    }
    TSilentWindowManager(const TSilentWindowManager&) = delete;
    TSilentWindowManager& operator=(const TSilentWindowManager&) = delete;

    [[nodiscard]] bool Connected() const { return FDisplay != nullptr; }

private:
    Display* FDisplay;
    Atom FSupported = 0;
};

}  // namespace

// What the window manager is asked about: openbox draws no grip below a
// window that cannot be resized.
enum TWindowKind { wkResizable, wkFixedSize, wkDialog };
Q_DECLARE_METATYPE(TWindowKind)

class TestFrameExtents : public QObject {
    Q_OBJECT

private slots:
    // In this order: openbox starts with the third.
    void nothingWithoutWindowManager();
    void silentWindowManagerLeavesTheFirstPlacement();
    void frameAsDrawn_data();
    void frameAsDrawn();

private:
    TWindowManager FWindowManager;
    TWindowManager::TState FWindowManagerState = TWindowManager::wmNotInstalled;
    bool FWindowManagerTried = false;
};

void TestFrameExtents::nothingWithoutWindowManager()
{
    if (ServerState == TXServer::xsNotInstalled)
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    QVERIFY2(ServerState == TXServer::xsRunning, "Xvfb is installed but did not start");
    QWidget window;
    window.resize(150, 100);
    const TAskOnShow ask(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(ask.Told, std::nullopt);
}

void TestFrameExtents::silentWindowManagerLeavesTheFirstPlacement()
{
    if (ServerState == TXServer::xsNotInstalled)
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    QVERIFY2(ServerState == TXServer::xsRunning, "Xvfb is installed but did not start");
    const TSilentWindowManager silent(Server->Display());
    QVERIFY(silent.Connected());
    QWidget window;
    window.resize(150, 100);
    window.winId();
    QCOMPARE(RequestFrameExtents(*window.windowHandle(), 50ms), std::nullopt);
    PlaceOnFirstShow(window, [](QSize) { return QPoint(200, 120); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry(), QRect(200, 120, 150, 100));
}

void TestFrameExtents::frameAsDrawn_data()
{
    QTest::addColumn<TWindowKind>("kind");
    QTest::newRow("resizable window") << wkResizable;
    QTest::newRow("window of a fixed size") << wkFixedSize;
    QTest::newRow("dialog of a fixed size") << wkDialog;
}

void TestFrameExtents::frameAsDrawn()
{
    QFETCH(TWindowKind, kind);
    if (ServerState == TXServer::xsNotInstalled)
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    QVERIFY2(ServerState == TXServer::xsRunning, "Xvfb is installed but did not start");
    if (!FWindowManagerTried) {
        FWindowManagerTried = true;
        FWindowManagerState = FWindowManager.Start(Server->Display());
    }
    if (FWindowManagerState == TWindowManager::wmNotInstalled)
        QSKIP("openbox is not installed (Debian package openbox)");
    QVERIFY2(FWindowManagerState == TWindowManager::wmRunning, "openbox is installed but did not start");

    const std::unique_ptr<QWidget> window =
        kind == wkDialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
    window->resize(150, 100);
    if (kind != wkResizable)
        window->setFixedSize(150, 100);
    const TAskOnShow ask(*window);
    TFrameWatch watch(Server->Display());
    QVERIFY(watch.Connected());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY2(ask.Told, "openbox told no frame");
    std::optional<QMargins> drawn;
    QTRY_VERIFY((drawn = watch.FrameAround(window->winId())) && !drawn->isNull());
    QCOMPARE(ask.Told, drawn);
}

int main(int argc, char** argv)
{
    TXServer server;
    Server = &server;
    ServerState = server.StartForThisProgram();
    QApplication application(argc, argv);
    TestFrameExtents test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frameextents.moc"
