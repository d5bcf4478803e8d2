/*
 * Reads window frames over a separate X connection in two ways. One is a history: the constructor
 * asks for the structure events of the root's children, Collect() appends what has arrived to
 * FEvents, and FramePlaces() replays that list for one frame. The other asks the server for the
 * present geometry, size hints and allowed actions, and leaves the history alone. Frames are found
 * from the client's id by climbing the window tree. Without a connection the queries answer empty.
 */
#include "FrameWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The child of the root that holds window: its frame, under a reparenting
// window manager.
std::optional<Window> TopLevelOf(Display* display, Window window)
{
    // Climbs one parent per round, since a window manager may nest the client several levels deep;
    // a client directly under the root is returned in the first round.
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return std::nullopt;
        // Xlib allocates the child list although only the parent is wanted here.
        if (children)
            XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
}

// X counts width and height without the border but places x and y at the border's outer corner, so
// a window 200 wide with a border of 2 covers 204.
QRect Outer(int x, int y, int width, int height, int border)
{
    return {x, y, width + 2 * border, height + 2 * border};
}

}  // namespace

TFrameWatch::TFrameWatch(const QString& display) : FDisplay(XOpenDisplay(display.toLocal8Bit().constData()))
{
    if (FDisplay) {
        XSelectInput(FDisplay, DefaultRootWindow(FDisplay), SubstructureNotifyMask);
        // Waits until the server has processed the selection, so that windows made right after
        // construction are reported.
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
    // This is the frame as it is now; events of an earlier frame around the same client do not
    // match it.
    const std::optional<Window> frame = TopLevelOf(FDisplay, client);
    if (!frame)
        return places;
    std::optional<QRect> place;
    bool mapped = false;
    // Drops only repeats in a row: places A, A, B, A are listed as A, B, A.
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
                // Before the first map a move only updates place, so the list opens with the
                // position at which the frame was mapped.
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
    // A frame at (100, 50) sized 406 × 330 around a client at (103, 77) sized 400 × 300 gives left
    // 3, top 27, right 505 - 502 = 3 and bottom 379 - 376 = 3.
    return QMargins(within->left() - around->left(), within->top() - around->top(), around->right() - within->right(),
                    around->bottom() - within->bottom());
}

std::optional<TFrameWatch::TSizeLimits> TFrameWatch::SizeLimits(unsigned long client)
{
    XSizeHints hints{};
    long supplied = 0;
    if (!FDisplay || !XGetWMNormalHints(FDisplay, client, &hints, &supplied))
        return std::nullopt;
    TSizeLimits limits;
    // The flags tell which fields the client set; without this check an unset limit would read as
    // a size of zero.
    if (hints.flags & PMinSize)
        limits.Smallest = QSize(hints.min_width, hints.min_height);
    if (hints.flags & PMaxSize)
        limits.Largest = QSize(hints.max_width, hints.max_height);
    return limits;
}

QStringList TFrameWatch::AllowedActions(unsigned long client)
{
    QStringList names;
    if (!FDisplay)
        return names;
    const Atom property = XInternAtom(FDisplay, "_NET_WM_ALLOWED_ACTIONS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(FDisplay, client, property, 0, 64, False, XA_ATOM, &type, &format, &count, &left, &data)
            != Success
        || !data)
        return names;
    // Xlib hands over format 32 items as longs, even where a long has 64 bits, which is why they
    // can be read as Atom.
    if (format == 32)
        for (unsigned long i = 0; i < count; ++i)
            if (char* name = XGetAtomName(FDisplay, reinterpret_cast<const Atom*>(data)[i])) {
                names.append(QString::fromLatin1(name));
                XFree(name);
            }
    XFree(data);
    return names;
}
