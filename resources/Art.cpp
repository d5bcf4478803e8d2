#include "Art.h"

#include <QGuiApplication>

namespace {

QString ArtPath(const QString& name, bool doubleSize)
{
    return QStringLiteral(":/art/") + name + (doubleSize ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

} // namespace

QPixmap ArtPixmap(const QString& name)
{
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0) {
        QPixmap picture(ArtPath(name, true));
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QPixmap(ArtPath(name, false));
}

QIcon ArtIcon(const QString& name)
{
    QIcon icon;
    for (const bool doubleSize : {false, true}) {
        const QPixmap picture(ArtPath(name, doubleSize));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
