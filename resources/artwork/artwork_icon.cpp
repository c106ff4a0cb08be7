#include "artwork.h"
#include "artworkpainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// The program icon: a blue letter tile with a white gallows whose rope holds a
// yellow question mark over a blank to fill in. Small sizes drop the gallows and
// keep the question mark and the blank, which still read at 16 pixels.
namespace Artwork {

namespace {

const int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QPainterPath questionMark(QRectF box)
{
    QPainterPath mark;
    mark.addText(0, 0, Painting::playfulFont(100), QStringLiteral("?"));
    const QRectF glyph = mark.boundingRect();
    const qreal scale = qMin(box.width() / glyph.width(), box.height() / glyph.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-glyph.center().x(), -glyph.center().y());
    return fit.map(mark);
}

// Paints the icon into a square of side `side` pixels, in a 256-unit design space.
QImage paintIcon(int side)
{
    QImage image = Painting::canvas({side, side}, 1.0);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 256.0, side / 256.0);
    const bool small = side < 32;

    // The tile.
    const QRectF tile = small ? QRectF(4, 4, 248, 248) : QRectF(14, 14, 228, 228);
    p.setPen(Qt::NoPen);
    if (!small) {
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(tile.translated(0, 6), 44, 44);
    }
    QLinearGradient face(0, tile.top(), 0, tile.bottom());
    face.setColorAt(0.0, QColor(96, 170, 245));
    face.setColorAt(1.0, QColor(36, 96, 196));
    p.setBrush(face);
    p.setPen(QPen(QColor(20, 60, 140), small ? 14 : 6));
    p.drawRoundedRect(tile, 44, 44);
    if (!small) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 55));
        p.drawRoundedRect(QRectF(tile.left() + 14, tile.top() + 10, tile.width() - 28, 60), 30, 30);
    }

    const QColor chalk(255, 255, 255);
    const QColor gold(255, 210, 50);
    const QColor outline(120, 56, 0);

    if (!small) {
        // The gallows: base, post, beam, brace and rope.
        QPainterPath gallows;
        gallows.moveTo(46, 206);
        gallows.lineTo(96, 206);
        gallows.moveTo(70, 206);
        gallows.lineTo(70, 56);
        gallows.lineTo(150, 56);
        gallows.moveTo(70, 94);
        gallows.lineTo(106, 58);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(16, 50, 120, 110), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(gallows.translated(3, 5));
        p.setPen(QPen(chalk, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(gallows);
        p.setPen(QPen(QColor(255, 232, 170), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(150, 60), QPointF(150, 84));
    }

    // The question mark over the blank still to fill in, in gold with a dark rim
    // (the rim is stroked first so that the fill keeps the glyph's full weight).
    const QRectF markBox = small ? QRectF(64, 20, 128, 158) : QRectF(110, 88, 80, 96);
    const QLineF blank = small ? QLineF(70, 214, 186, 214) : QLineF(118, 206, 182, 206);
    const qreal rim = small ? 22 : 10;
    const qreal blankWidth = small ? 30 : 16;
    const QPainterPath mark = questionMark(markBox);

    p.setPen(QPen(outline, blankWidth + rim, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(blank);
    p.setPen(QPen(outline, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);

    p.setPen(QPen(gold, blankWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(blank);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(mark);
    p.end();
    return image;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int side : IconSizes)
        icon.addPixmap(QPixmap::fromImage(paintIcon(side)));
    return icon;
}

} // namespace Artwork
