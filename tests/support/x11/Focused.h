#pragma once

class QWidget;

// Whether the window manager has framed window and given it the focus, within
// timeoutMs, so that keys typed from outside now reach it. The manager names
// the window it focused on the root window; the toolkit's own frame margins
// are no sign, as it may read them before the window is framed and keep them.
[[nodiscard]] bool FocusedByWindowManager(QWidget& window, int timeoutMs);

// Whether the X server sends the keys to window, within timeoutMs, and the
// toolkit has it active: the focus a window takes with no manager running.
[[nodiscard]] bool FocusedByServer(QWidget& window, int timeoutMs);
