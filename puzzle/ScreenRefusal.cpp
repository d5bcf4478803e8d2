/*
 * Decides whether a board is too large for a screen, matching exact screen widths and heights; a
 * screen with other measures refuses nothing.
 */
#include "ScreenRefusal.h"

bool FieldSizeDialogRefuses(TScreenSize primaryScreen, int width, int height)
{
    return NewGameRefuses(primaryScreen, width, height) || (primaryScreen.Width == 800 && width > 20)
           || (primaryScreen.Height == 600 && height > 15);
}

bool NewGameRefuses(TScreenSize windowScreen, int width, int height)
{
    // Each side is judged alone: 640 x 480 accepts 18 x 11 but refuses 18 x 12.
    return (windowScreen.Width == 640 && width > 18) || (windowScreen.Height == 480 && height > 11);
}
