#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, embedded under ":/art/". Each exists at its own size
// and at twice that size ("<name>@2x.png") for high-density screens.

// The picture called name; on a screen with a device pixel ratio above 1 the
// double-size picture, marked with ratio 2, so that its device-independent
// size is the same either way. A null pixmap when there is no such picture.
[[nodiscard]] QPixmap ArtPixmap(const QString& name);

// An icon holding both sizes of the picture called name.
[[nodiscard]] QIcon ArtIcon(const QString& name);
