#include "Placement.h"

#include "FrameExtents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace {

using namespace std::chrono_literals;

// How long the window manager has to tell a window's frame before it is
// shown; openbox answers within a millisecond.
constexpr std::chrono::milliseconds FrameAnswerWait = 100ms;

void MoveFrameBy(QWidget& window, QPoint corner, QMargins frame)
{
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

// Watches a window through its first showing. A window manager frames a
// window only after it is mapped, so the first placement is made with the
// frame known at the showing (none yet under X), then, just before the
// window is mapped, with the frame the window manager tells of when asked,
// and made again when the real frame turns up and differs. Anything that
// moves the window meanwhile, the user or the window manager's own
// placement, wins, and the watch ends.
class TFirstPlacement : public QObject {
public:
    TFirstPlacement(QWidget& window, TPlacementRule rule, QSize outerSize)
        : QObject(&window),
          FWindow(window),
          FRule(std::move(rule)),
          FOuterSize(outerSize)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum TStage { psWaiting, psShowing, psDone };

    void Place(QMargins frame);
    void Finish();
    [[nodiscard]] bool AtPlace() const { return FWindow.geometry().topLeft() == FClientAt; }

    QWidget& FWindow;
    TPlacementRule FRule;
    QSize FOuterSize;
    TStage FStage = psWaiting;
    // Set while the placement itself moves and sizes the window.
    bool FPlacing = false;
    QPointer<QWindow> FHandle;
    // The frame and the client's corner of the last placement.
    QMargins FFrame;
    QPoint FClientAt;
};

bool TFirstPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (FPlacing)
        return QObject::eventFilter(watched, event);
    if (watched == &FWindow) {
        switch (event->type()) {
        case QEvent::Show:
            // A spontaneous show is the window coming back from the task bar.
            if (FStage == psWaiting && !event->spontaneous()) {
                FStage = psShowing;
                FHandle = FWindow.windowHandle();
                if (FHandle)
                    FHandle->installEventFilter(this);
                Place(WindowFrame(FWindow));
            }
            break;
        case QEvent::Resize:
            // A window that sizes itself while it is being shown (a message
            // box does) is placed with its final size before it appears. A
            // spontaneous resize is the server's late echo of an earlier
            // placement, not the window's own.
            if (FStage == psShowing && !event->spontaneous() && !(FHandle && FHandle->isExposed())) {
                if (AtPlace())
                    Place(FFrame);
                else
                    Finish();
            }
            break;
        case QEvent::Hide:
            if (FStage == psShowing && !event->spontaneous())
                Finish();
            break;
        default:
            break;
        }
    } else if (FStage == psShowing && watched == FHandle) {
        switch (event->type()) {
        case QEvent::Show:
            // The native window's show comes last before it is mapped, with
            // its size and hints final.
            if (AtPlace()) {
                const std::optional<QMargins> frame = RequestFrameExtents(*FHandle, FrameAnswerWait);
                if (frame && *frame != FFrame)
                    Place(*frame);
            }
            break;
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            if (!AtPlace())
                Finish();
            else if (WindowFrame(FWindow) != FFrame)
                Place(WindowFrame(FWindow));
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TFirstPlacement::Place(QMargins frame)
{
    FPlacing = true;
    FFrame = frame;
    if (FOuterSize.isValid())
        FWindow.resize(FOuterSize.shrunkBy(frame));
    MoveFrameBy(FWindow, FRule(FWindow.size().grownBy(frame)), frame);
    FClientAt = FWindow.geometry().topLeft();
    FPlacing = false;
}

void TFirstPlacement::Finish()
{
    FStage = psDone;
    FWindow.removeEventFilter(this);
    if (FHandle)
        FHandle->removeEventFilter(this);
}

}  // namespace

QScreen* ScreenOf(const QWidget& window)
{
    const QWidget& top = *window.window();
    if (const QWindow* handle = top.windowHandle(); handle && handle->screen())
        return handle->screen();
    if (const QWidget* owner = top.parentWidget())
        return ScreenOf(*owner);
    return top.screen() ? top.screen() : QGuiApplication::primaryScreen();
}

QPoint CentreFrameOn(const QRect& area, QSize frame)
{
    return {area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2};
}

QPoint CentreFrameOnDesktop(const QRect& desktop, QSize frame)
{
    const QPoint centred = CentreFrameOn(desktop, frame);
    return {std::max(centred.x(), desktop.left()), std::max(centred.y(), desktop.top())};
}

QMargins WindowFrame(const QWidget& window)
{
    const QWindow* handle = window.window()->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QSize OuterSize(const QWidget& window)
{
    return window.size().grownBy(WindowFrame(window));
}

void MoveFrameTo(QWidget& window, QPoint corner)
{
    // The client's corner, not move(): Qt's own idea of the frame can lag
    // behind the one the platform has just reported.
    MoveFrameBy(window, corner, WindowFrame(window));
}

TPlacementRule CentredOnScreenOf(const QWidget& window)
{
    return [&window](QSize outer) { return CentreFrameOn(ScreenOf(window)->geometry(), outer); };
}

TPlacementRule CentredOnDesktopOf(const QWidget& window)
{
    return [&window](QSize outer) { return CentreFrameOnDesktop(ScreenOf(window)->virtualGeometry(), outer); };
}

void PlaceOnFirstShow(QWidget& window, TPlacementRule rule, QSize outerSize)
{
    new TFirstPlacement(window, std::move(rule), outerSize);
}
