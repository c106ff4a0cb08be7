#include "artwork.h"
#include "artworkpainting.h"

#include <QPainter>
#include <QRadialGradient>

namespace Artwork {

// A round yellow face with a straight mouth: not sad, just "not this time".
QPixmap lossFace(qreal dpr)
{
    QImage image = Painting::canvas({32, 32}, dpr);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(16, 16);
    QRadialGradient skin(QPointF(12.5, 11), 17);
    skin.setColorAt(0.0, QColor(255, 248, 170));
    skin.setColorAt(0.55, QColor(255, 222, 60));
    skin.setColorAt(1.0, QColor(240, 180, 20));
    painter.setBrush(skin);
    painter.setPen(QPen(QColor(150, 95, 10), 1.3));
    painter.drawEllipse(centre, 14.6, 14.6);

    // Eyes, with a small highlight so the face stays friendly.
    const QColor ink(70, 45, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(11.3, 13.2), 2.0, 2.6);
    painter.drawEllipse(QPointF(20.7, 13.2), 2.0, 2.6);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(QPointF(11.9, 12.3), 0.7, 0.7);
    painter.drawEllipse(QPointF(21.3, 12.3), 0.7, 0.7);

    // Brows raised in the middle, a little sorry, and the straight mouth.
    QPen line(ink, 1.3, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(line);
    painter.drawLine(QPointF(8.9, 8.9), QPointF(13.2, 7.7));
    painter.drawLine(QPointF(18.8, 7.7), QPointF(23.1, 8.9));
    line.setWidthF(1.9);
    painter.setPen(line);
    painter.drawLine(QPointF(11.0, 21.5), QPointF(21.0, 21.5));

    // Soft cheeks.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 140, 90, 70));
    painter.drawEllipse(QPointF(8.0, 18.0), 2.4, 1.6);
    painter.drawEllipse(QPointF(24.0, 18.0), 2.4, 1.6);

    painter.end();
    return Painting::finish(image);
}

} // namespace Artwork
