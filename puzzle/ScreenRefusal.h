#pragma once

#include "Translatable.h"

// The size of a screen in pixels.
struct TScreenSize {
    int Width = 0;
    int Height = 0;
};

// What the player is told when a board is refused for the screen, in GameNoticeContext.
inline constexpr char ScreenRefusalText[] =
    QT_TRANSLATE_NOOP("GameNotice", "Please increase your display resolution to play with this field size!");

// The two refusals differ on purpose, in the screen they judge and in the
// rules they know.
// - The field size dialog is placed on the desktop as a whole, not on the
//   main window's screen, so it judges a size by the primary screen. It is
//   the gate every custom size passes, and knows the limits of 640 × 480 and
//   of 800 × 600 screens: each side at most what a window of that screen can
//   show (18 × 11 and 20 × 15).
// - A new game lays the board out on the screen its window is on and judges
//   by that one. It knows only the 640 × 480 limits: the menu's levels keep
//   within them and the dialog has judged every custom size, so all that is
//   left to catch is a custom size taken on a larger screen after the screen
//   has become 640 wide or 480 high. On an 800 × 600 screen such a board still
//   starts, its window reaching past the screen's lower edge.

// Whether the field size dialog refuses width × height on the primary screen.
// The sides are tested as typed, before they are brought into 3 … 20.
[[nodiscard]] bool FieldSizeDialogRefuses(TScreenSize primaryScreen, int width, int height);

// Whether a new game refuses width × height on the screen of its window.
[[nodiscard]] bool NewGameRefuses(TScreenSize windowScreen, int width, int height);
