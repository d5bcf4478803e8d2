#include "Ink.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRectF>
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

QRectF TextInk(const QString& text, const QFont& font, const QRect& box, int flags, qreal scale)
{
    const QFontMetricsF metrics(font);
    // Room on every side for any glyph the text can reach with: its whole
    // line box, and a line's height more for marks above and below it.
    const qreal room = metrics.height() * 2;
    const QRectF laidOut = metrics.boundingRect(QRectF(box), flags, text);
    const QRect canvas = QRectF(box).united(laidOut).adjusted(-room, -room, room, room).toAlignedRect();
    QImage image(canvas.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-canvas.topLeft());
        painter.setFont(font);
        painter.setPen(Qt::black);
        // A painter clips to the box unless told not to, and hides just what is sought.
        painter.drawText(box, flags | Qt::TextDontClip, text);
    }
    const QRect ink = InkBounds(image);
    if (ink.isEmpty())
        return {};
    return QRectF(ink.x() / scale, ink.y() / scale, ink.width() / scale, ink.height() / scale)
        .translated(canvas.topLeft());
}
