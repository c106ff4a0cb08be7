/*
 * Makes the canvases the pictures are painted on and turns them into pixmaps. The canvas is sized
 * in device pixels and carries dpr, so painters work in device-independent units; finish passes
 * that ratio on.
 */
#include "artworkpainting.h"

#include <QStringList>

namespace Artwork::Painting {

QImage canvas(QSize size, qreal dpr)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage's pixels are uninitialised, so the fill is what makes the background
    // transparent.
    image.fill(Qt::transparent);
    return image;
}

QPixmap finish(const QImage &canvas)
{
    QPixmap pixmap = QPixmap::fromImage(canvas);
    pixmap.setDevicePixelRatio(canvas.devicePixelRatio());
    return pixmap;
}

QFont playfulFont(qreal pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    return font;
}

} // namespace Artwork::Painting
