#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

struct _XDisplay;
union _XEvent;

// What the window manager's frames do on an X server, seen from the root
// through a connection of the watch's own: every window made, moved and
// mapped there from the watch's start, or its last Clear(), on.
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

    // The frame drawn around client now: how far the outer edges of the
    // frame lie from those of the client.
    [[nodiscard]] std::optional<QMargins> FrameAround(unsigned long client);

private:
    void Collect();

    _XDisplay* FDisplay = nullptr;
    std::vector<_XEvent> FEvents;
};
