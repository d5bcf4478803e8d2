#include "Art.h"

#include "ArtWords.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPixmapCache>
#include <QResource>

#include <algorithm>
#include <utility>

namespace {

QString ChosenLanguage;

// The picture as raw pixels, when the build embedded it so; a null image otherwise.
QImage RawFile(const QString& name, bool doubleSize)
{
    const QResource raw(QStringLiteral(":/raw/") + name
                        + (doubleSize ? QStringLiteral("@2x.argb") : QStringLiteral(".argb")));
    const QSize size = ArtSize(name) * (doubleSize ? 2 : 1);
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression
        || raw.size() != qint64(size.width()) * size.height() * 4)
        return {};
    return QImage(raw.data(), size.width(), size.height(), size.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void SetArtLanguage(const QString& language)
{
    ChosenLanguage = language;
}

QString ArtFolder(const QString& name)
{
    // Only the pictures with words have a language's own, and only they are looked for.
    const bool worded = std::any_of(ArtWords.begin(), ArtWords.end(),
                                    [&](const TArtWord& word) { return name == QLatin1String(word.Picture); });
    if (ChosenLanguage.isEmpty() || !worded)
        return {};
    const QString locale = QLocale(ChosenLanguage).name();
    for (const QString& folder : {locale, locale.section(u'_', 0, 0)})
        if (QFile::exists(QStringLiteral(":/art/") + folder + u'/' + name + QStringLiteral(".png")))
            return folder + u'/';
    return {};
}

QPixmap ArtFile(const QString& name, bool doubleSize)
{
    const QString path =
        QStringLiteral(":/art/") + name + (doubleSize ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
    QPixmap picture;
    if (QPixmapCache::find(path, &picture))
        return picture;
    if (QImage raw = RawFile(name, doubleSize); !raw.isNull()) {
        raw.setDevicePixelRatio(doubleSize ? 2.0 : 1.0);
        picture = QPixmap::fromImage(std::move(raw));
        QPixmapCache::insert(path, picture);
        return picture;
    }
    // Every picture is a PNG, which the toolkit reads itself; naming the
    // format spares asking each image plug-in about the file.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // The reader marks an "@2x" file itself, unless the environment turns
    // that off; the layout must not depend on it.
    image.setDevicePixelRatio(doubleSize ? 2.0 : 1.0);
    picture = QPixmap::fromImage(std::move(image));
    if (!picture.isNull())
        QPixmapCache::insert(path, picture);
    return picture;
}

QPixmap ArtPixmap(const QString& name)
{
    const QString file = ArtFolder(name) + name;
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0) {
        QPixmap picture = ArtFile(file, true);
        if (!picture.isNull())
            return picture;
    }
    return ArtFile(file, false);
}
