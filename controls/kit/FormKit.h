#pragma once

#include <Qt>

class QKeySequence;
class QLabel;
class QPoint;
class QRect;
class QString;
class QWidget;
class TSoftButt;

// The pieces every window of the program is built from, made the one way the
// windows share.

// A window whose title bar offers the close box and the system menu and no
// other button.
[[nodiscard]] constexpr Qt::WindowFlags CloseOnlyWindowFlags(Qt::WindowType kind)
{
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

// A soft button at place showing the program's picture of that name at its own
// size, sharp on a screen of any density. A screen reader tells it by
// accessibleName and accessibleDescription, since it shows only a picture. A
// picture with an underlined letter makes Alt and that letter click the button,
// and the screen reader tells that shortcut too.
[[nodiscard]] TSoftButt* MakeSoftButt(QWidget* parent, const QString& name, const QString& picture, const QRect& place,
                                      const QString& accessibleName, const QString& accessibleDescription);

// The shortcut of the soft button showing picture: Alt and the letter the
// picture underlines, in the player's language where the picture is, or none.
[[nodiscard]] QKeySequence PictureMnemonic(const QString& picture);

// Labels hold plain text, so that a name from the player or the file shows as
// typed, and one made on a window that is already up shows at once.

// A label in a fixed box with its text at the top; what does not fit is clipped.
[[nodiscard]] QLabel* MakeBoxedLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                                     Qt::Alignment alignment = Qt::AlignLeft);

// A label sized to its text, its top-left corner at place.
[[nodiscard]] QLabel* MakeFittedLabel(QWidget* parent, const QString& name, const QPoint& place, const QString& text);
