#pragma once

#include "ArtSizes.h"

#include <QPixmap>
#include <QString>

// The program's pictures, embedded under ":/art/". Each exists at its own size
// (ArtSize) and at twice that size ("<name>@2x.png") for high-density screens.

// The language whose own pictures ArtPixmap shows where it has them, as a
// catalogue names it ("de_DE", "pt_BR"); empty, the English pictures only.
// Set before the windows are made, as the catalogues are installed.
void SetArtLanguage(const QString& language);

// The folder of ":/art/" holding the picture called name in the language set,
// "pt_BR/" or else "pt/"; empty where that language has no picture of its own
// and the English one stands.
[[nodiscard]] QString ArtFolder(const QString& name);

// One file of the picture called name (a language's as "de/Ok"): at its own size with ratio 1, or at
// twice it with ratio 2; a null pixmap when there is no such file. Each file
// is decoded once and shared while it stays in the pixmap cache.
[[nodiscard]] QPixmap ArtFile(const QString& name, bool doubleSize);

// The picture called name, in the language set where it has its own, the one
// way every control gets its art: with a
// device pixel ratio above 1, even 1.25, the double-size picture, marked with
// ratio 2 so that its device-independent size is the same either way; scaled
// down it stays sharp, where the single one blown up would smear its outlines.
// A null pixmap when there is no such picture.
[[nodiscard]] QPixmap ArtPixmap(const QString& name);
