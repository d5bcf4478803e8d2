/*
 * Looks through the server's keyboard map for a keycode without symbols and binds the character to
 * it, over a connection that is closed on return.
 */
#include "Keymap.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <memory>

bool BindSpareKey(const QString& display, char32_t character)
{
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.toLocal8Bit().constData()),
                                                                 XCloseDisplay);
    if (!connection)
        return false;
    int first = 0, last = 0;
    XDisplayKeycodes(connection.get(), &first, &last);
    int perKey = 0;
    const std::unique_ptr<KeySym, int (*)(void*)> map(
        XGetKeyboardMapping(connection.get(), KeyCode(first), last - first + 1, &perKey), XFree);
    if (!map)
        return false;
    // Unicode characters have the key symbols 0x1000000 + code point; the
    // same symbol with and without Shift.
    KeySym symbols[] = {0x1000000 + character, 0x1000000 + character};
    for (int code = last; code >= first; --code) {
        // The map is one flat array with perKey entries for each keycode, starting at first: with
        // first 8 and perKey 7, keycode 10 begins at index 14.
        const KeySym* bound = map.get() + (code - first) * perKey;
        if (std::all_of(bound, bound + perKey, [](KeySym symbol) { return symbol == NoSymbol; })) {
            XChangeKeyboardMapping(connection.get(), code, 2, symbols, 1);
            // The server has handled the change before true is returned.
            XSync(connection.get(), False);
            return true;
        }
    }
    return false;
}
