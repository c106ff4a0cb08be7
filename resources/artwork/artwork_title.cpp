/*
 * Paints the 352 x 150 title page onto a transparent canvas from Painting::canvas. titlePage calls
 * the helpers on one QPainter in stacking order: night sky, gallows with question mark, the
 * rotated "Tamblor" lettering, the row of tilted letter tiles, then the translatable tagline. Both
 * the lettering and the tile row are centred on x 217. Rotated parts are wrapped in
 * save()/restore(), so no transform leaks into the helpers that follow.
 */
#include "artwork.h"
#include "artworkpainting.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The title page: on a night sky, a little wooden gallows at the left and the title
// at the right, "Tamblor" in bright lettering over "HANGMAN" in bouncing letter tiles.
namespace Artwork {

namespace {

constexpr QSize TitleSize{352, 150};

void paintNight(QPainter &p)
{
    p.fillRect(QRectF(QPointF(0, 0), TitleSize), Qt::black);
    // The haze is centred behind the title. Past its 170 px radius the black stop pads on, so far
    // corners such as (0, 0), about 224 px away, stay black.
    QRadialGradient haze(QPointF(210, 78), 170);
    haze.setColorAt(0.0, QColor(28, 30, 70));
    haze.setColorAt(1.0, QColor(0, 0, 0));
    p.fillRect(QRectF(QPointF(0, 0), TitleSize), haze);

    // A sprinkle of stars at fixed places, so the page is the same every time.
    const qreal stars[][3] = {{8, 12, 0.9},   {40, 8, 0.6},   {96, 16, 1.1},  {124, 6, 0.7},  {168, 12, 0.8},
                              {232, 7, 0.6},  {270, 16, 1.0}, {318, 9, 0.8},  {344, 24, 0.6}, {338, 60, 0.9},
                              {346, 118, 0.7}, {300, 140, 0.8}, {226, 142, 0.6}, {150, 136, 0.9}, {106, 112, 0.6},
                              {92, 58, 0.7},  {10, 80, 0.6},  {6, 138, 0.8},  {58, 144, 0.6}, {180, 30, 0.5}};
    p.setPen(Qt::NoPen);
    for (const auto &s : stars) {
        // Alpha grows with the star's radius: 0.5 gives 190 and 1.1 gives 238.
        p.setBrush(QColor(255, 250, 220, 150 + int(s[2] * 80)));
        p.drawEllipse(QPointF(s[0], s[1]), s[2], s[2]);
    }
    // Two bigger twinkles.
    auto twinkle = [&p](QPointF c, qreal r) {
        QPainterPath star;
        star.moveTo(c + QPointF(0, -r));
        star.quadTo(c, c + QPointF(r, 0));
        star.quadTo(c, c + QPointF(0, r));
        star.quadTo(c, c + QPointF(-r, 0));
        star.quadTo(c, c + QPointF(0, -r));
        p.setBrush(QColor(255, 240, 180));
        p.drawPath(star);
    };
    twinkle({112, 34}, 5);
    twinkle({334, 98}, 4);
}

// A wooden beam between two points, with rounded ends and a lit upper edge.
void paintBeam(QPainter &p, QPointF from, QPointF to, qreal thickness)
{
    // Three passes along the same line give the wood its look: a dark full-width line, a lighter
    // core at 0.55 of the thickness, and a thin highlight.
    p.setPen(QPen(QColor(92, 54, 26), thickness, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(176, 118, 62), thickness * 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(222, 170, 110, 180), thickness * 0.18, Qt::SolidLine, Qt::RoundCap));
    // Beams with equal x count as vertical and get their highlight shifted left; all others, the
    // diagonal brace included, get it shifted up. For the post at x 64 with thickness 7, the
    // highlight runs at x 62.95.
    const QPointF shift = (from.x() == to.x()) ? QPointF(-thickness * 0.15, 0) : QPointF(0, -thickness * 0.15);
    p.drawLine(from + shift, to + shift);
}

void paintGallows(QPainter &p)
{
    // A grassy mound to stand on.
    QPainterPath mound;
    mound.moveTo(0, 150);
    mound.lineTo(0, 138);
    mound.cubicTo(20, 124, 74, 122, 100, 150);
    mound.closeSubpath();
    QLinearGradient grass(0, 124, 0, 150);
    grass.setColorAt(0.0, QColor(90, 170, 80));
    grass.setColorAt(1.0, QColor(40, 100, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(mound);

    // Base, post, crossbeam and brace, drawn in that order so each later beam lies over the joint.
    // The crossbeam starts at x 66 so that its round cap overlaps the post at 64.
    paintBeam(p, {18, 130}, {78, 130}, 7);
    paintBeam(p, {64, 128}, {64, 22}, 7);
    paintBeam(p, {66, 22}, {28, 22}, 7);
    paintBeam(p, {64, 42}, {48, 24}, 4.5);

    // The rope, with a little loop, swaying slightly.
    QPainterPath rope;
    // The rope ends at y 50, which is the top of the loop below (centre 57, vertical radius 7).
    rope.moveTo(32, 24);
    rope.cubicTo(33, 34, 31, 42, 32, 50);
    p.setBrush(Qt::NoBrush);
    // Rope and loop are each drawn twice, a wider dark line and then a narrower light one, to give
    // a two-tone cord.
    p.setPen(QPen(QColor(150, 120, 70), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rope);
    p.setPen(QPen(QColor(230, 205, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rope);
    p.setPen(QPen(QColor(150, 120, 70), 2.4));
    p.drawEllipse(QPointF(32, 57), 5, 7);
    p.setPen(QPen(QColor(230, 205, 150), 1.2));
    p.drawEllipse(QPointF(32, 57), 5, 7);

    // A question mark waits under the rope: who will it be?
    QFont font = Painting::playfulFont(34);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    // The glyph is centred by its bounding box rather than its baseline, so it lands at (32, 102)
    // whatever the chosen font's metrics.
    mark.translate(QPointF(32, 102) - box.center());
    // The outline is stroked first, and the fill then covers its inner half.
    p.setPen(QPen(QColor(120, 60, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 60));
    p.drawPath(mark);
}

// "Tamblor": bright lettering, outlined and with a soft drop shadow.
void paintTamblor(QPainter &p)
{
    QPainterPath text;
    text.addText(0, 0, Painting::playfulFont(40), QStringLiteral("Tamblor"));
    const QRectF box = text.boundingRect();
    // The lettering's box is centred on (217, 36), and the rotation below turns about that same
    // point.
    text.translate(QPointF(217, 36) - box.center());

    p.save();
    // Translate, rotate, translate back: this tilts the text by 3 degrees about its centre instead
    // of about the origin.
    p.translate(217, 36);
    p.rotate(-3);
    p.translate(-217, -36);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 160));
    p.drawPath(text.translated(2.5, 3));

    // The gradient runs from the text's top edge after centring (36 minus half the box height)
    // down to y 56.
    QLinearGradient fill(0, box.top() + 36 - box.center().y(), 0, 56);
    fill.setColorAt(0.0, QColor(255, 245, 140));
    fill.setColorAt(0.5, QColor(255, 200, 40));
    fill.setColorAt(1.0, QColor(255, 130, 30));
    p.setPen(QPen(QColor(120, 40, 10), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(text);
    // Restoring here keeps the tilt off the tiles and the tagline.
    p.restore();
}

// "HANGMAN" spelled in letter tiles of many colours, each tipped a little.
void paintTiles(QPainter &p)
{
    const QString word = QStringLiteral("HANGMAN");
    const QColor colours[] = {{236, 72, 72}, {255, 150, 40}, {250, 204, 40}, {86, 190, 90},
                              {40, 180, 200}, {70, 120, 230}, {160, 90, 220}};
    // colours, angles and lifts are indexed per letter, so they need one entry for each letter of
    // word.
    const qreal angles[] = {-6, 4, -3, 5, -4, 3, -5};
    const qreal lifts[] = {2, -2, 1, -3, 2, -1, 1};
    constexpr qreal tileW = 31;
    constexpr qreal tileH = 35;
    constexpr qreal gap = 3.5;
    // The row is 7 × 31 + 6 × 3.5 = 238 wide, so left is 217 - 119 = 98 and the last tile ends at
    // 336.
    const qreal left = 217 - (word.size() * tileW + (word.size() - 1) * gap) / 2;
    const QFont font = Painting::playfulFont(28);

    for (int i = 0; i < word.size(); ++i) {
        // Tile i is centred at 98 + i × 34.5 + 15.5 (113.5 for the first), with its lift added to
        // y 88.
        const QPointF centre(left + i * (tileW + gap) + tileW / 2, 88 + lifts[i]);
        p.save();
        // Translating to the centre before rotating makes each tile tip about its own middle. The
        // tile rectangle is then laid out around the origin.
        p.translate(centre);
        p.rotate(angles[i]);
        const QRectF tile(-tileW / 2, -tileH / 2, tileW, tileH);

        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawRoundedRect(tile.translated(2, 3), 6, 6);

        QLinearGradient face(0, tile.top(), 0, tile.bottom());
        face.setColorAt(0.0, colours[i].lighter(135));
        face.setColorAt(1.0, colours[i]);
        p.setBrush(face);
        p.setPen(QPen(colours[i].darker(170), 1.5));
        p.drawRoundedRect(tile, 6, 6);
        // Shine along the top edge.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawRoundedRect(QRectF(tile.left() + 3, tile.top() + 2.5, tileW - 6, 8), 4, 4);

        QPainterPath letter;
        letter.addText(0, 0, font, word.mid(i, 1));
        // The letter's bounding box is centred on the tile's origin, so every letter sits in the
        // middle of its tile.
        letter.translate(-letter.boundingRect().center());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colours[i].darker(200), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(letter);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(letter);
        p.restore();
    }
}

void paintTagline(QPainter &p)
{
    // The tagline is not bold, unlike the other lettering.
    QFont font = Painting::playfulFont(13, false);
    p.setFont(font);
    p.setPen(QColor(200, 210, 240));
    // The 234-wide box from x 100 centres the text on x 217, in line with the title. The text goes
    // through translation under the "Artwork" context.
    p.drawText(QRectF(100, 116, 234, 20), Qt::AlignCenter, QCoreApplication::translate("Artwork", "Guess the word, one letter at a time!"));
}

} // namespace

QPixmap titlePage(qreal dpr)
{
    QImage image = Painting::canvas(TitleSize, dpr);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Text antialiasing matters only for the tagline's drawText; the other lettering is drawn as
    // paths.
    painter.setRenderHint(QPainter::TextAntialiasing);

    paintNight(painter);
    paintGallows(painter);
    paintTamblor(painter);
    paintTiles(painter);
    paintTagline(painter);

    painter.end();
    return Painting::finish(image);
}

} // namespace Artwork
