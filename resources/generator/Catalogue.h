#pragma once

#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// One picture of the program: its name, its size in device-independent pixels
// and how to paint it. Paint draws in those units; the caller scales the painter
// for the double-size picture.
struct TArtPicture {
    QString Name;
    QSize Size;
    std::function<void(QPainter&)> Paint;
};

// The five digit strips: ten equal cells holding 0 … 9 from left to right.
[[nodiscard]] std::vector<TArtPicture> DigitStrips();

// The cell pictures, the button pictures, the program icon in its sizes and the
// small mark of the about box.
[[nodiscard]] std::vector<TArtPicture> Pictures();
