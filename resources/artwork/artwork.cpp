/*
 * Paints each piece of artwork as a pixmap of one flat colour at a fixed logical size, scaled by
 * the device pixel ratio; the program icon is the loss face at ratio 2.
 */
#include "artwork.h"

#include <QPainter>

namespace Artwork {

namespace {

QPixmap blank(QSize size, qreal dpr, QColor colour)
{
    // The pixmap holds size times dpr device pixels, and the ratio set next makes it lay out at
    // the logical size: a 50 by 49 tile at 2.0 is 100 by 98 pixels.
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

QPixmap backgroundTile(qreal dpr) { return blank({50, 49}, dpr, QColor(0, 128, 128)); }
QPixmap landscape(qreal dpr) { return blank({159, 246}, dpr, QColor(240, 200, 120)); }
QPixmap lossFace(qreal dpr) { return blank({32, 32}, dpr, Qt::yellow); }
QPixmap titlePage(qreal dpr) { return blank({352, 150}, dpr, Qt::black); }
QIcon programIcon() { return QIcon(lossFace(2.0)); }

} // namespace Artwork
