#include "CellButton.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionToolButton>

#include <utility>

namespace {

// The colours the style may paint with. Every widget holds its own copy of
// the palette, so the palette's cache key would differ from button to button.
QString PaletteKey(const QPalette& palette)
{
    QString key;
    key.reserve(QPalette::NColorRoles * 9);
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        key += QString::number(palette.color(QPalette::ColorRole(role)).rgba(), 16) + QLatin1Char('.');
    return key;
}

}  // namespace

TCellButton::TCellButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(34, 34);
    setIconSize(QSize(30, 30));
    // The button paints its ground too, so the board panel beneath is not
    // repainted whenever a cell changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCellButton::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    const QColor ground = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                         : palette().color(QPalette::Window);
    // Everything the drawing depends on is in the key.
    const QString key = QStringLiteral("marvolet-cell-%1-%2-%3-%4-%5-%6x%7@%8-%9-")
                            .arg(option.icon.cacheKey())
                            .arg(int(option.state))
                            .arg(int(option.activeSubControls))
                            .arg(int(option.features))
                            .arg(style()->name())
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(ground.rgba(), 0, 16)
                        + PaletteKey(option.palette);
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        QImage image(size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(ground);
        QPainter painter(&image);
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
        painter.end();
        look = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, look);
    }
    QPainter(this).drawPixmap(0, 0, look);
}
