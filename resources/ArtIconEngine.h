#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

class QPainter;
class QRect;

// An icon of one picture of the art at its two sizes, each read from its file
// the first time a paint asks for it, so that a window costs no decoding
// before it shows. It answers as an icon built from both pictures would: the
// same sizes, the same choice of size, and the toolkit's own look for the
// disabled and selected modes.
class TArtIconEngine final : public QIconEngine {
public:
    // name must be one of ArtSizes; size is its size there.
    TArtIconEngine(QString name, QSize size);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    [[nodiscard]] QString key() const override;
    [[nodiscard]] QIconEngine* clone() const override;

private:
    // Reads the picture that the toolkit would take for a paint at scale if it
    // held both: the density nearest to scale, the single one on a tie.
    void ReadFor(qreal scale);

    QString FName;
    QSize FSize;
    // The pictures read so far, in an icon of the toolkit's own, which then
    // picks, scales and tints exactly as it would with both.
    QIcon FRead;
    bool FSingleRead = false;
    bool FDoubleRead = false;
};
