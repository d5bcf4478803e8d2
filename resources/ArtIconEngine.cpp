/*
 * Draws an icon by loading its single or double picture on demand into an inner QIcon, which then
 * chooses and scales. Painting goes through scaledPixmap, and every pixmap request calls ReadFor
 * first, because the inner icon can offer only what was read. Size queries answer from FSize
 * without opening a file.
 */
#include "ArtIconEngine.h"

#include "Art.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSizeF>

#include <utility>

TArtIconEngine::TArtIconEngine(QString name, QSize size) : FName(std::move(name)), FSize(size)
{
}

void TArtIconEngine::ReadFor(qreal scale)
{
    // Ratios of 1.25 and exactly 1.5 read the single picture, 1.75 the double one.
    const bool doubleSize = scale > 1.5;
    bool& read = doubleSize ? FDoubleRead : FSingleRead;
    if (!read)
        FRead.addPixmap(ArtFile(FName, doubleSize));
    // Set even after a null pixmap, so a missing file is not tried again.
    read = true;
}

void TArtIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice* device = painter->device();
    const qreal ratio = device != nullptr ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

QPixmap TArtIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    ReadFor(1.0);
    return FRead.pixmap(size, 1.0, mode, state);
}

QPixmap TArtIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // The size comes in device pixels; the icon asked scales it itself.
    ReadFor(scale);
    return FRead.pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
}

// Shrinks but never enlarges: a 32 × 22 picture asked for at 16 × 16 gives 16 × 11.
QSize TArtIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    // In device-independent pixels both pictures are the same size.
    return FSize.width() > size.width() || FSize.height() > size.height() ? FSize.scaled(size, Qt::KeepAspectRatio)
                                                                          : FSize;
}

QList<QSize> TArtIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    // Both pictures are the normal, unchecked look; the toolkit derives the rest.
    if (mode != QIcon::Normal || state != QIcon::Off)
        return {};
    return {FSize, FSize * 2};
}

QString TArtIconEngine::key() const
{
    return QStringLiteral("TArtIconEngine");
}

QIconEngine* TArtIconEngine::clone() const
{
    // The copy takes along the pictures read so far and their flags, so it does not read them
    // again.
    return new TArtIconEngine(*this);
}
