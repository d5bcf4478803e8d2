#include "ArtIconEngine.h"

#include "Art.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include <utility>

TArtIconEngine::TArtIconEngine(QString name, QSize size) : FName(std::move(name)), FSize(size) {}

bool TArtIconEngine::TakesDouble(const QSize& size) const
{
    return qint64(size.width()) * size.height() > qint64(FSize.width()) * FSize.height();
}

void TArtIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice* device = painter->device();
    const qreal ratio = device != nullptr ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QPixmap TArtIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    bool& read = TakesDouble(size) ? FDoubleRead : FSingleRead;
    if (!read) {
        FRead.addPixmap(ArtFile(FName, &read == &FDoubleRead));
        read = true;
    }
    return FRead.pixmap(size, 1.0, mode, state);
}

QSize TArtIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    const QSize chosen = TakesDouble(size) ? FSize * 2 : FSize;
    return chosen.width() > size.width() || chosen.height() > size.height()
               ? chosen.scaled(size, Qt::KeepAspectRatio)
               : chosen;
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
    return new TArtIconEngine(*this);
}
