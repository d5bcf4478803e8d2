#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTextStream>

// Usage: rawart FOLDER PICTURE.png… — writes each picture into FOLDER as
// "<name>.argb": its pixels as the toolkit holds them for painting (32-bit
// premultiplied ARGB in this machine's byte order, rows without padding), so
// that the program shows it without decoding anything.
int main(int argc, char* argv[])
{
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: rawart FOLDER PICTURE.png..." << Qt::endl;
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(source, "png");
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            err << "rawart: cannot read " << source << ": " << reader.errorString() << Qt::endl;
            return 1;
        }
        QByteArray pixels;
        for (int y = 0; y < image.height(); ++y)
            pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
        QFile target(folder + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QStringLiteral(".argb"));
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(pixels) != pixels.size()
            || !target.flush()) {
            err << "rawart: cannot write " << target.fileName() << ": " << target.errorString() << Qt::endl;
            return 1;
        }
    }
    return 0;
}
