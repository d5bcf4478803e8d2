#include "Catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

bool Write(const TArtPicture& picture, const QDir& folder, int scale, QTextStream& err)
{
    QImage image(picture.Size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        picture.Paint(p);
    }
    const QString file = folder.filePath(picture.Name + (scale == 1 ? QString() : QStringLiteral("@2x")) + ".png");
    if (!QFileInfo(file).dir().mkpath(QStringLiteral(".")) || !image.save(file, "PNG")) {
        err << "artgen: cannot write " << file << Qt::endl;
        return false;
    }
    return true;
}

}  // namespace

// Usage: artgen FOLDER CATALOGUES — paints every picture of the game, at its own
// size and at twice its size, into FOLDER as PNG files, and the pictures with
// words of each language of the catalogues in CATALOGUES into FOLDER/<language>;
// prints which language keeps which English picture.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "usage: artgen FOLDER CATALOGUES" << Qt::endl;
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.exists()) {
        err << "artgen: no folder " << args.at(1) << Qt::endl;
        return 2;
    }
    try {
        std::vector<TArtPicture> all = DigitStrips();
        for (TArtPicture& picture : Pictures())
            all.push_back(std::move(picture));
        QTextStream out(stdout);
        for (TArtPicture& picture : LanguagePictures(args.at(2), out))
            all.push_back(std::move(picture));
        for (const TArtPicture& picture : all)
            for (const int scale : {1, 2})
                if (!Write(picture, folder, scale, err))
                    return 1;
    } catch (const std::exception& ex) {
        err << "artgen: " << ex.what() << Qt::endl;
        return 1;
    }
    return 0;
}
