/*
 * Asks the window manager how thick a frame it will draw, and reads the answer from a property
 * that it sets on the window. RequestFrameExtents first syncs the toolkit's connection, then opens
 * a private one, on which it looks up the atoms, checks that the request is offered, selects
 * property events, sends the request and waits. That order matters: events must be selected before
 * the request goes out. Failure at a step that is checked gives an empty result, and the owning
 * pointers free replies, events and the connection on every return.
 */
#include "FrameExtents.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>
// Last: Xlib's macros would clash with names in Qt's headers.
#include <X11/Xlib.h>

#include <poll.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

using namespace std::chrono;

// xcb hands over replies and events as malloc'ed memory, which must go back through free, not
// delete.
struct TFree {
    void operator()(void* memory) const { std::free(memory); }
};
template <typename T>
using TOwned = std::unique_ptr<T, TFree>;

struct TDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using TConnection = std::unique_ptr<xcb_connection_t, TDisconnect>;

// Indices into the atom arrays, so their order must match that of the names in InternAtoms; aCount
// gives the arrays their size.
enum TAtom { aSupported, aRequestFrameExtents, aFrameExtents, aCount };

// Sends all the lookups before it reads a reply, so that they share one round trip instead of
// taking one each.
std::optional<std::array<xcb_atom_t, aCount>> InternAtoms(xcb_connection_t* connection)
{
    static constexpr std::array<std::string_view, aCount> names{"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                                                "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, aCount> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, false, static_cast<std::uint16_t>(names[i].size()), names[i].data());
    std::array<xcb_atom_t, aCount> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const TOwned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        if (!reply)
            return std::nullopt;
        atoms[i] = reply->atom;
    }
    return atoms;
}

// Reads from the start of the property and leaves it in place. The length counts 32-bit units, so
// 4 asks for at most 16 bytes. The result is null when the request fails.
TOwned<xcb_get_property_reply_t> GetProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                             xcb_atom_t type, std::uint32_t length)
{
    return TOwned<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, type, 0, length), nullptr));
}

bool Offers(xcb_connection_t* connection, xcb_window_t root, const std::array<xcb_atom_t, aCount>& atoms)
{
    const TOwned<xcb_get_property_reply_t> reply =
        GetProperty(connection, root, atoms[aSupported], XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32)
        return false;
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value's length is in bytes: 240 bytes hold 60 atoms.
    const auto* last = first + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t);
    return std::find(first, last, atoms[aRequestFrameExtents]) != last;
}

// Empties xcb's own queue before each poll, since an event already read into that queue no longer
// makes the socket readable, and poll would sleep past it.
bool WaitForProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                     steady_clock::time_point deadline)
{
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (const TOwned<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            // The top bit only marks an event that a client sent, so it is masked off before the
            // type is compared.
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify->window == window && notify->atom == property)
                return true;
        }
        // Rounded up, so that 0.4 ms left sleeps for 1 ms instead of spinning on a zero timeout.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now());
        if (xcb_connection_has_error(connection) || left <= milliseconds::zero())
            return false;
        // The result isn't needed: after data, a timeout or a signal alike, the loop looks at the
        // queue and the deadline again.
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

}  // namespace

std::optional<QMargins> RequestFrameExtents(const QWindow& window, milliseconds wait)
{
    // The offscreen platform offers the X11 interface too, for GLX, with no
    // window of the server's behind its windows.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    // Taken before the round trips below, so the time they use comes off the wait for the answer.
    const steady_clock::time_point deadline = steady_clock::now() + wait;
    const auto id = static_cast<xcb_window_t>(window.winId());

    // The window manager judges the frame by the window's hints and type: all
    // that the toolkit has sent of them must have reached the server first.
    xcb_connection_t* shared = x11->connection();
    // The server handles a connection's requests in order, so once this reply is back it has
    // handled all those sent before. The reply's content is of no interest.
    std::free(xcb_get_input_focus_reply(shared, xcb_get_input_focus(shared), nullptr));

    // The answer is waited for on a connection of its own, which takes no
    // event away from the toolkit's.
    Display* display = x11->display();
    int screen = 0;
    const TConnection connection(xcb_connect(display ? DisplayString(display) : nullptr, &screen));
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    // xcb_connect has set screen to the display's default screen number. With screen 1 the loop
    // steps once and stops at the second root; a number past the last screen runs rem down to 0.
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (; roots.rem > 0 && screen > 0; --screen)
        xcb_screen_next(&roots);
    if (roots.rem == 0)
        return std::nullopt;
    const xcb_window_t root = roots.data->root;
    const std::optional<std::array<xcb_atom_t, aCount>> atoms = InternAtoms(connection.get());
    if (!atoms || !Offers(connection.get(), root, *atoms))
        return std::nullopt;

    // Each client has its own event mask on a window, so this leaves the toolkit's selection
    // alone. Set after the request, it could miss a quick answer.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection.get(), id, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = (*atoms)[aRequestFrameExtents];
    xcb_send_event(connection.get(), false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    // xcb buffers requests; without the flush the wait could run out with the request still
    // unsent.
    xcb_flush(connection.get());
    if (!WaitForProperty(connection.get(), id, (*atoms)[aFrameExtents], deadline))
        return std::nullopt;

    // Left, right, top, bottom.
    const TOwned<xcb_get_property_reply_t> reply =
        GetProperty(connection.get(), id, (*atoms)[aFrameExtents], XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 24, 3
    // becomes QMargins(1, 24, 2, 3).
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}
