/*
 * Paints a cell by copying a cached picture of its look. A paint gathers what the drawing depends
 * on into a key, looks up the picture's handle in a table shared by the cells, and calls the style
 * only on a miss. The palette's part of the key is computed beforehand, at construction and on
 * each palette change. The set mark plays no part in painting; it serves the accessibility
 * interface.
 */
#include "CellButton.h"

#include "ArtSizes.h"
#include "BoardLayout.h"
#include "CellAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionToolButton>

#include <tuple>
#include <utility>

namespace {

std::uint64_t PaletteFingerprint(const QPalette& palette)
{
    // Unsigned overflow wraps, as the hash needs; each step takes in a whole 32-bit colour.
    std::uint64_t key = 1469598103934665603ull;  // FNV-1a over the colours
    for (int group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QRgb rgba = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba();
            key = (key ^ rgba) * 1099511628211ull;
        }
    return key;
}

// Everything a look depends on.
struct TLook {
    // Copies of one QIcon share this key, so cells given the same icon can share a picture.
    qint64 Icon;
    int State;
    int SubControls;
    int Features;
    const QStyle* Style;
    int Width;
    int Height;
    qreal Ratio;
    QRgb Ground;
    std::uint64_t Palette;

    // A new field must enter both this and qHash: left out here, two different looks would share
    // one picture.
    friend bool operator==(const TLook& a, const TLook& b)
    {
        return std::tie(a.Icon, a.State, a.SubControls, a.Features, a.Style, a.Width, a.Height, a.Ratio, a.Ground,
                        a.Palette)
               == std::tie(b.Icon, b.State, b.SubControls, b.Features, b.Style, b.Width, b.Height, b.Ratio, b.Ground,
                           b.Palette);
    }
    friend size_t qHash(const TLook& look, size_t seed = 0)
    {
        return qHashMulti(seed, look.Icon, look.State, look.SubControls, look.Features, look.Style, look.Width,
                          look.Height, look.Ratio, look.Ground, look.Palette);
    }
};

// The pictures themselves live in the pixmap cache, which the application
// empties before it ends; only the handles are kept here.
QHash<TLook, QPixmapCache::Key>& LookKeys()
{
    static QHash<TLook, QPixmapCache::Key> keys;
    return keys;
}

}  // namespace

TCellButton::TCellButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(CellButtonSide, CellButtonSide);
    // Both cell pictures are of one size, and fill the button but for its bevel.
    setIconSize(ArtSize(u"CellSet"));
    // The button paints its ground too, so the board panel beneath is not
    // repainted whenever a cell changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FPaletteKey = PaletteFingerprint(palette());
    TCellAccessible::Install();
}

void TCellButton::SetShowsSet(bool set)
{
    if (set == FShowsSet)
        return;
    // Stored before the event goes out, since a reader may ask for the state while handling it.
    FShowsSet = set;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // Names the bit that changed, not its new value, so it is true for a cleared cell too.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TCellButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        FPaletteKey = PaletteFingerprint(palette());
    QToolButton::changeEvent(event);
}

void TCellButton::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    const QColor ground =
        parentWidget() ? parentWidget()->palette().color(QPalette::Window) : palette().color(QPalette::Window);
    const TLook look{option.icon.cacheKey(),
                     int(option.state),
                     int(option.activeSubControls),
                     int(option.features),
                     style(),
                     width(),
                     height(),
                     ratio,
                     ground.rgba(),
                     FPaletteKey};
    QHash<TLook, QPixmapCache::Key>& keys = LookKeys();
    QPixmap picture;
    const auto known = keys.constFind(look);
    // A known key is not enough: the pixmap cache may have dropped the picture, which is then
    // drawn again and its stale key replaced.
    if (known == keys.constEnd() || !QPixmapCache::find(*known, &picture)) {
        // At ratio 2 the 34-pixel button gets a 68 by 68 image, and the style still draws in 34 by
        // 34 units.
        QImage image(size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(ground);
        QPainter painter(&image);
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
        // The painter must let go of the image before it is moved from.
        painter.end();
        picture = QPixmap::fromImage(std::move(image));
        keys.insert(look, QPixmapCache::insert(picture));
    }
    QPainter(this).drawPixmap(0, 0, picture);
}
