#include "Ink.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

QImage Rendered(const QWidget& widget, qreal scale)
{
    QImage image(widget.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    // render() is not const, though it changes nothing of the widget.
    const_cast<QWidget&>(widget).render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QRect InkBounds(const QImage& image)
{
    const QRgb ground = QColor(Qt::white).rgb();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage InkOnly(const QImage& image)
{
    QImage ink = image.copy(InkBounds(image));
    ink.setDevicePixelRatio(1);
    return ink;
}

bool FontsCover(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Glyph 0 is every font's missing-glyph box.
    return std::none_of(runs.begin(), runs.end(), [](const QGlyphRun& run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return glyphs.contains(0U);
    });
}
