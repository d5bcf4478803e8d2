#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWindow;

// The frame an X window manager is going to draw around window, asked of it
// with _NET_REQUEST_FRAME_EXTENTS while the window is still unmapped, and
// waited for at most wait. Nothing when the platform is not X, when no window
// manager there offers the request, or when none answers in time.
[[nodiscard]] std::optional<QMargins> RequestFrameExtents(const QWindow& window, std::chrono::milliseconds wait);
