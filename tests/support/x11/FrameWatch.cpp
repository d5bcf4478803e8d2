#include "FrameWatch.h"

#include <X11/Xlib.h>

namespace {

// The child of the root that holds window: its frame, under a reparenting
// window manager.
std::optional<Window> TopLevelOf(Display* display, Window window)
{
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return std::nullopt;
        if (children)
            XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
}

QRect Outer(int x, int y, int width, int height, int border)
{
    return {x, y, width + 2 * border, height + 2 * border};
}

}  // namespace

TFrameWatch::TFrameWatch(const QString& display) : FDisplay(XOpenDisplay(display.toLocal8Bit().constData()))
{
    if (FDisplay) {
        XSelectInput(FDisplay, DefaultRootWindow(FDisplay), SubstructureNotifyMask);
        XSync(FDisplay, False);
    }
}

TFrameWatch::~TFrameWatch()
{
    if (FDisplay)
        XCloseDisplay(FDisplay);
}

void TFrameWatch::Collect()
{
    // The round trip brings in every event the server made before it.
    XSync(FDisplay, False);
    while (XPending(FDisplay) > 0) {
        XEvent event;
        XNextEvent(FDisplay, &event);
        FEvents.push_back(event);
    }
}

void TFrameWatch::Clear()
{
    if (!FDisplay)
        return;
    Collect();
    FEvents.clear();
}

QList<QRect> TFrameWatch::FramePlaces(unsigned long client)
{
    QList<QRect> places;
    if (!FDisplay)
        return places;
    Collect();
    const std::optional<Window> frame = TopLevelOf(FDisplay, client);
    if (!frame)
        return places;
    std::optional<QRect> place;
    bool mapped = false;
    const auto seen = [&places](const QRect& at) {
        if (places.isEmpty() || places.last() != at)
            places.append(at);
    };
    for (const XEvent& event : FEvents) {
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.window == *frame) {
                const XCreateWindowEvent& e = event.xcreatewindow;
                place = Outer(e.x, e.y, e.width, e.height, e.border_width);
            }
            break;
        case ConfigureNotify:
            if (event.xconfigure.window == *frame) {
                const XConfigureEvent& e = event.xconfigure;
                place = Outer(e.x, e.y, e.width, e.height, e.border_width);
                if (mapped)
                    seen(*place);
            }
            break;
        case MapNotify:
            if (event.xmap.window == *frame && !mapped && place) {
                mapped = true;
                seen(*place);
            }
            break;
        default:
            break;
        }
    }
    return places;
}

std::optional<QRect> TFrameWatch::FrameOf(unsigned long client)
{
    const std::optional<Window> frame = FDisplay ? TopLevelOf(FDisplay, client) : std::nullopt;
    XWindowAttributes attributes;
    if (!frame || !XGetWindowAttributes(FDisplay, *frame, &attributes))
        return std::nullopt;
    return Outer(attributes.x, attributes.y, attributes.width, attributes.height, attributes.border_width);
}

std::optional<QRect> TFrameWatch::ClientOf(unsigned long client)
{
    // Not xdotool's report, which counts the frame's offset twice under a
    // reparenting window manager.
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    if (!FDisplay || !XGetWindowAttributes(FDisplay, client, &attributes)
        || !XTranslateCoordinates(FDisplay, client, DefaultRootWindow(FDisplay), 0, 0, &x, &y, &child))
        return std::nullopt;
    return QRect(x, y, attributes.width, attributes.height);
}

std::optional<QMargins> TFrameWatch::FrameAround(unsigned long client)
{
    const std::optional<QRect> around = FrameOf(client);
    const std::optional<QRect> within = ClientOf(client);
    if (!around || !within)
        return std::nullopt;
    return QMargins(within->left() - around->left(), within->top() - around->top(), around->right() - within->right(),
                    around->bottom() - within->bottom());
}
