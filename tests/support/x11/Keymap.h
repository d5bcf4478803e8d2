#pragma once

#include <QString>

// Binds character to a key that has no symbol yet on display, so that xdotool
// types it as any other key. Left alone, xdotool binds such a character for
// the moment of its key press only, and a client that reads the keyboard map
// when it handles the press finds the binding gone. Call it before the
// application connects. False when no key is free.
[[nodiscard]] bool BindSpareKey(const QString& display, char32_t character);
