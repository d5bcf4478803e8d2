#pragma once

#include "ArtSizes.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, embedded under ":/art/". Each exists at its own size
// (ArtSize) and at twice that size ("<name>@2x.png") for high-density screens.

// One file of the picture called name: at its own size with ratio 1, or at
// twice it with ratio 2; a null pixmap when there is no such file. Each file
// is decoded once and shared while it stays in the pixmap cache.
[[nodiscard]] QPixmap ArtFile(const QString& name, bool doubleSize);

// The picture called name; on a screen with a device pixel ratio above 1 the
// double-size picture, marked with ratio 2, so that its device-independent
// size is the same either way. A null pixmap when there is no such picture.
[[nodiscard]] QPixmap ArtPixmap(const QString& name);

// An icon holding both sizes of the picture called name, which reads neither
// until it is first painted; a null icon when ArtSizes does not list the name.
[[nodiscard]] QIcon ArtIcon(const QString& name);
