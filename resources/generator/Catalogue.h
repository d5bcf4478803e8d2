#pragma once

#include "ArtSizes.h"

#include <QPainter>
#include <QSize>
#include <QString>
#include <QTextStream>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// One picture of the program: its name, its size in device-independent pixels
// and how to paint it. Paint draws in those units; the caller scales the painter
// for the double-size picture.
struct TArtPicture {
    QString Name;
    QSize Size;
    std::function<void(QPainter&)> Paint;
};

// The size ArtSizes lists for the picture called name, so that the program and
// the files agree; throws std::out_of_range for a name it does not list.
[[nodiscard]] inline QSize CatalogueSize(const char* name)
{
    const QSize size = ArtSize(QString::fromLatin1(name));
    if (!size.isValid())
        throw std::out_of_range(std::string("no size listed for the picture ") + name);
    return size;
}

// The five digit strips: ten equal cells holding 0 … 9 from left to right.
[[nodiscard]] std::vector<TArtPicture> DigitStrips();

// The cell pictures, the button pictures, the program icon in its sizes and the
// small mark of the about box.
[[nodiscard]] std::vector<TArtPicture> Pictures();

// A language's word is drawn only where its letters stand at least this share
// of the English word's height in the same picture.
inline constexpr double MinimumWordHeight = 0.8;

// The pictures with words of every language of the catalogues in
// catalogueFolder whose word stands tall enough, each called
// "<language>/<picture>"; report gets a line for every language and picture,
// saying which keeps the English one and why.
[[nodiscard]] std::vector<TArtPicture> LanguagePictures(const QString& catalogueFolder, QTextStream& report);
