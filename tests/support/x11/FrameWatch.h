#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct _XDisplay;
union _XEvent;

// What the window manager's frames do on an X server, seen from the root
// through a connection of the watch's own: every window made, moved and
// mapped there from the watch's start, or its last Clear(), on; and where a
// window and its frame are now.
class TFrameWatch {
public:
    explicit TFrameWatch(const QString& display);
    ~TFrameWatch();
    TFrameWatch(const TFrameWatch&) = delete;
    TFrameWatch& operator=(const TFrameWatch&) = delete;

    [[nodiscard]] bool Connected() const { return FDisplay != nullptr; }

    // Forgets everything seen so far.
    void Clear();

    // The places the outer frame around client has taken, from the moment
    // that frame was first mapped, each one once in a row: a frame that never
    // moved has one. Empty when the frame was not made and mapped since Clear().
    [[nodiscard]] QList<QRect> FramePlaces(unsigned long client);

    // The outer frame around client now, the window the window manager has
    // put it into, up to the root; client itself when it has none.
    [[nodiscard]] std::optional<QRect> FrameOf(unsigned long client);

    // The client area now, in root coordinates.
    [[nodiscard]] std::optional<QRect> ClientOf(unsigned long client);

    // How far the edges of the frame around client lie from the client's now.
    [[nodiscard]] std::optional<QMargins> FrameAround(unsigned long client);

    // The smallest and the largest size the client asks to be given (its
    // WM_NORMAL_HINTS), each only when it asks for one.
    struct TSizeLimits {
        std::optional<QSize> Smallest;
        std::optional<QSize> Largest;
    };
    [[nodiscard]] std::optional<TSizeLimits> SizeLimits(unsigned long client);

    // What the window manager lets the user do with client, by the names of
    // its _NET_WM_ALLOWED_ACTIONS ("_NET_WM_ACTION_CLOSE" …).
    [[nodiscard]] QStringList AllowedActions(unsigned long client);

private:
    void Collect();

    _XDisplay* FDisplay = nullptr;
    std::vector<_XEvent> FEvents;
};
