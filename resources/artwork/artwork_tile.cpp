#include "artwork.h"
#include "artworkpainting.h"

#include <QPainter>
#include <QPainterPath>

namespace Artwork {

namespace {

constexpr QSize TileSize{50, 49};

// A four-pointed twinkle, the pattern's accent.
QPainterPath twinkle(QPointF centre, qreal radius)
{
    const qreal waist = radius * 0.28;
    QPainterPath path;
    path.moveTo(centre + QPointF(0, -radius));
    path.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
    path.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
    path.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
    path.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
    return path;
}

// Everything on the tile is painted once per neighbouring copy of the tile, so
// whatever crosses an edge comes back in on the opposite edge and tiles seamlessly.
template<typename Paint>
void paintWrapped(QPainter &painter, Paint paint)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            painter.save();
            painter.translate(dx * TileSize.width(), dy * TileSize.height());
            paint(painter);
            painter.restore();
        }
    }
}

} // namespace

// Calm blue wallpaper: a faint diamond trellis with a twinkle in each diamond and
// small dots where the trellis crosses. Low contrast, so panels in front stay readable.
QPixmap backgroundTile(qreal dpr)
{
    QImage image = Painting::canvas(TileSize, dpr);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal w = TileSize.width();
    const qreal h = TileSize.height();
    // The canvas is a whole number of pixels, which a scale such as 2.61 rounds up: the
    // tile is stretched by that fraction of a pixel to fill it, or the copies laid side by
    // side would show its unpainted last line as a seam.
    painter.scale(image.width() / (w * dpr), image.height() / (h * dpr));
    painter.fillRect(QRectF(0, 0, w, h), QColor(74, 120, 163));

    paintWrapped(painter, [w, h](QPainter &p) {
        // Trellis: the diagonals of the tile join up into diamonds across tiles.
        p.setPen(QPen(QColor(255, 255, 255, 34), 1.6));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(w, 0), QPointF(0, h));

        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
        p.drawEllipse(QPointF(w / 2, h / 2), 2.2, 2.2);

        p.setBrush(QColor(255, 244, 200, 70));
        p.drawPath(twinkle(QPointF(w / 2, 0), 5.0));
        p.drawPath(twinkle(QPointF(0, h / 2), 5.0));
    });

    painter.end();
    return Painting::finish(image);
}

} // namespace Artwork
