/*
 * Paints the 159 x 246 desert picture onto a transparent canvas from Painting::canvas, in
 * device-independent coordinates that the canvas scales for dpr. landscape calls the helpers on
 * one shared QPainter from back to front (sky, sun, clouds, birds, mesas, dunes, cacti and flower,
 * then pebbles and tufts), so each later layer covers the earlier ones where they overlap. Pen and
 * brush carry over from one helper to the next, so the helpers set the ones they need before they
 * draw.
 */
#include "artwork.h"
#include "artworkpainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The desert behind the gallows. The gallows and the win screen's figure are drawn
// over the middle (about x 24..128, y 40..208) in black, so the middle holds only
// light sky and sand; the cacti, the sun and the darker rock stand near the edges.
namespace Artwork {

namespace {

// The picture's logical size. Paths use Width as their right edge so that shapes reach the side of
// the canvas exactly.
constexpr qreal Width = 159;
constexpr qreal Height = 246;

void paintSky(QPainter &p)
{
    // The gradient runs only from y 0 to 175. The fill covers the full Height, so below 175 the
    // last stop's colour pads on; the mesas, ridge and dunes cover that part from about y 134
    // down.
    QLinearGradient sky(0, 0, 0, 175);
    sky.setColorAt(0.0, QColor(92, 162, 226));
    sky.setColorAt(0.55, QColor(170, 212, 240));
    sky.setColorAt(0.88, QColor(246, 230, 200));
    sky.setColorAt(1.0, QColor(252, 218, 170));
    p.fillRect(QRectF(0, 0, Width, Height), sky);
}

void paintSun(QPainter &p)
{
    const QPointF centre(137, 24);
    // The glow fades to alpha 0 at its 30 px radius. Centred at x 137, it reaches x 167, so its
    // right part is clipped at the canvas edge at 159.
    QRadialGradient glow(centre, 30);
    glow.setColorAt(0.0, QColor(255, 250, 200, 200));
    glow.setColorAt(0.45, QColor(255, 240, 170, 90));
    glow.setColorAt(1.0, QColor(255, 240, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 30, 30);

    // The gradient's centre sits 3 px up and left of the disc's, which puts the bright spot on the
    // upper left. On the lower-right rim the distance from that centre is about 15, past the
    // radius of 13, so the last stop's colour pads there.
    QRadialGradient disc(centre + QPointF(-3, -3), 13);
    disc.setColorAt(0.0, QColor(255, 252, 215));
    disc.setColorAt(0.7, QColor(255, 222, 90));
    disc.setColorAt(1.0, QColor(255, 196, 60));
    p.setBrush(disc);
    p.drawEllipse(centre, 11, 11);
}

// A cloud of overlapping puffs, flat underneath.
void paintCloud(QPainter &p, QPointF base, qreal scale)
{
    QPainterPath cloud;
    // The puffs overlap as separate subpaths. Winding fill plus simplified() merges them into one
    // outline, so the translucent white is laid once and does not darken where two puffs overlap.
    cloud.addEllipse(base + QPointF(0, -5) * scale, 9 * scale, 6 * scale);
    cloud.addEllipse(base + QPointF(10, -9) * scale, 10 * scale, 9 * scale);
    cloud.addEllipse(base + QPointF(22, -5) * scale, 9 * scale, 6.5 * scale);
    // This rounded bar gives the flat underside at base.y. At scale 1 and base (14, 30) it runs
    // from x 6 to 44 and from y 24 to 30.
    cloud.addRoundedRect(QRectF(base + QPointF(-8, -6) * scale, QSizeF(38, 6) * scale), 3 * scale, 3 * scale);
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawPath(cloud);
    p.setBrush(QColor(210, 225, 240, 150));
    // Intersecting a 4-unit band (base.y - 3 to base.y + 1, times scale) with the cloud tints only
    // the cloud's lowest strip, clipped to its outline.
    p.drawPath(cloud.intersected([&] {
        QPainterPath shade;
        shade.addRect(QRectF(base + QPointF(-10, -3) * scale, QSizeF(45, 4) * scale));
        return shade;
    }()));
}

void paintBirds(QPainter &p)
{
    p.setPen(QPen(QColor(80, 100, 130, 170), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each bird is two quadratic curves whose control points rise 2.5 above the ends and meet at
    // b, giving two arched wings.
    const QPointF birds[] = {{10, 54}, {18, 49}};
    for (const QPointF &b : birds) {
        QPainterPath path;
        path.moveTo(b + QPointF(-3.5, -1));
        path.quadTo(b + QPointF(-1.5, -2.5), b);
        path.quadTo(b + QPointF(1.5, -2.5), b + QPointF(3.5, -1));
        p.drawPath(path);
    }
}

// Flat-topped rocks on the horizon, hazy with distance.
void paintMesas(QPainter &p)
{
    p.setPen(Qt::NoPen);

    // The left mesa has a flat top at y 144 from x 6 to 30, then slopes down to (62, 178).
    QPainterPath left;
    left.moveTo(0, 178);
    left.lineTo(0, 146);
    left.lineTo(6, 144);
    left.lineTo(30, 144);
    left.cubicTo(34, 145, 35, 150, 38, 156);
    left.cubicTo(42, 164, 50, 170, 62, 178);
    left.closeSubpath();
    QLinearGradient leftFill(0, 144, 0, 178);
    leftFill.setColorAt(0.0, QColor(222, 150, 118));
    leftFill.setColorAt(1.0, QColor(236, 186, 150));
    p.setBrush(leftFill);
    p.drawPath(left);
    // The shadowed flank.
    QPainterPath leftShade;
    // The outer edge repeats the mesa's slope curves exactly, so the shading lies flush on that
    // edge. It then returns inside along a steeper curve to (28, 146).
    leftShade.moveTo(30, 144);
    leftShade.cubicTo(34, 145, 35, 150, 38, 156);
    leftShade.cubicTo(42, 164, 50, 170, 62, 178);
    leftShade.lineTo(44, 178);
    leftShade.cubicTo(36, 168, 30, 158, 28, 146);
    leftShade.closeSubpath();
    p.setBrush(QColor(196, 128, 108, 120));
    p.drawPath(leftShade);
    // Rock strata.
    p.setPen(QPen(QColor(200, 128, 100, 90), 1.0));
    p.drawLine(QPointF(0, 152), QPointF(33, 152));
    p.drawLine(QPointF(0, 160), QPointF(39, 160));
    p.setPen(Qt::NoPen);

    // The right mesa starts at the canvas edge, has its top at y 134 and slopes left down to (100,
    // 178).
    QPainterPath right;
    right.moveTo(Width, 178);
    right.lineTo(Width, 134);
    right.lineTo(136, 134);
    right.cubicTo(132, 135, 131, 142, 129, 150);
    right.cubicTo(126, 162, 116, 170, 100, 178);
    right.closeSubpath();
    QLinearGradient rightFill(0, 134, 0, 178);
    rightFill.setColorAt(0.0, QColor(214, 140, 112));
    rightFill.setColorAt(1.0, QColor(234, 180, 146));
    p.setBrush(rightFill);
    p.drawPath(right);
    p.setPen(QPen(QColor(190, 118, 94, 90), 1.0));
    p.drawLine(QPointF(131, 143), QPointF(Width, 143));
    p.drawLine(QPointF(127, 153), QPointF(Width, 153));
    p.setPen(Qt::NoPen);

    // A low, pale ridge joins the two behind the middle.
    QPainterPath ridge;
    // Drawn after both mesas, the ridge covers their feet down to y 200 with a mostly opaque pale
    // fill.
    ridge.moveTo(0, 180);
    ridge.cubicTo(40, 166, 70, 164, 96, 170);
    ridge.cubicTo(120, 175, 140, 168, Width, 166);
    ridge.lineTo(Width, 200);
    ridge.lineTo(0, 200);
    ridge.closeSubpath();
    p.setBrush(QColor(240, 200, 160, 200));
    p.drawPath(ridge);
}

// Sand: three bands of dunes, lighter far away, with a few wind ripples.
void paintDunes(QPainter &p)
{
    p.setPen(Qt::NoPen);

    // Each dune band is filled down to Height, and they are drawn far to near, so each nearer band
    // covers the lower part of the one before.
    QPainterPath far;
    far.moveTo(0, 184);
    far.cubicTo(30, 174, 60, 176, 88, 182);
    far.cubicTo(112, 187, 136, 176, Width, 178);
    far.lineTo(Width, Height);
    far.lineTo(0, Height);
    far.closeSubpath();
    p.setBrush(QColor(247, 222, 170));
    p.drawPath(far);

    QPainterPath middle;
    middle.moveTo(0, 198);
    middle.cubicTo(26, 190, 52, 188, 80, 194);
    middle.cubicTo(108, 200, 134, 192, Width, 190);
    middle.lineTo(Width, Height);
    middle.lineTo(0, Height);
    middle.closeSubpath();
    QLinearGradient middleFill(0, 188, 0, 215);
    middleFill.setColorAt(0.0, QColor(244, 210, 150));
    middleFill.setColorAt(1.0, QColor(238, 198, 134));
    p.setBrush(middleFill);
    p.drawPath(middle);

    QPainterPath near;
    near.moveTo(0, 214);
    near.cubicTo(40, 206, 90, 204, 120, 210);
    near.cubicTo(136, 213, 150, 210, Width, 207);
    near.lineTo(Width, Height);
    near.lineTo(0, Height);
    near.closeSubpath();
    QLinearGradient nearFill(0, 204, 0, Height);
    nearFill.setColorAt(0.0, QColor(240, 196, 128));
    nearFill.setColorAt(1.0, QColor(222, 170, 100));
    p.setBrush(nearFill);
    p.drawPath(near);

    // Soft shadow on the lee side of the middle dune.
    QPainterPath lee;
    // The upper edge copies the middle dune's second curve point for point, so the shadow hugs
    // that crest and closes back to (80, 194) below it.
    lee.moveTo(80, 194);
    lee.cubicTo(108, 200, 134, 192, Width, 190);
    lee.lineTo(Width, 196);
    lee.cubicTo(134, 199, 110, 205, 80, 194);
    lee.closeSubpath();
    p.setBrush(QColor(214, 160, 100, 110));
    p.drawPath(lee);

    // Wind ripples.
    p.setPen(QPen(QColor(200, 148, 86, 120), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each row is {x, y, length}. {6, 226, 30} runs from (6, 226) to (36, 226), with control
    // points 2.5 higher at x 15 and 27.
    const qreal ripples[][3] = {{6, 226, 30}, {44, 232, 36}, {96, 224, 30}, {118, 236, 34},
                                {20, 240, 28}, {70, 242, 30}};
    for (const auto &r : ripples) {
        QPainterPath ripple;
        ripple.moveTo(r[0], r[1]);
        ripple.cubicTo(r[0] + r[2] * 0.3, r[1] - 2.5, r[0] + r[2] * 0.7, r[1] - 2.5, r[0] + r[2], r[1]);
        p.drawPath(ripple);
    }
}

// One cactus arm: up from the trunk, across and up again.
QPainterPath cactusArm(QPointF from, qreal out, qreal up, qreal thickness)
{
    // The arm is an L-shaped polyline turned into a filled outline by the stroker, so it can be
    // united with the trunk. A negative out points the arm to the left.
    QPainterPath arm;
    arm.moveTo(from);
    arm.lineTo(from + QPointF(out, 0));
    arm.lineTo(from + QPointF(out, -up));
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(arm);
}

// A saguaro standing on the sand at foot, trunk height h.
void paintCactus(QPainter &p, QPointF foot, qreal h, qreal girth, bool leftArmHigh)
{
    QPainterPath trunk;
    // The rectangle reaches girth / 2 below the foot, so its rounded bottom lies under the foot
    // line and the trunk is full width where it meets the sand.
    trunk.addRoundedRect(QRectF(foot.x() - girth / 2, foot.y() - h, girth, h + girth / 2), girth / 2, girth / 2);
    QPainterPath body = trunk;
    const qreal armGirth = girth * 0.72;
    // leftArmHigh swaps which arm sits higher: left at 0.62h and right at 0.45h, or else left at
    // 0.48h and right at 0.6h. For h 46 and girth 7.5, the left arm starts at (9.25, 187.5) and
    // reaches 6.4 out.
    body |= cactusArm(foot + QPointF(-girth / 2, -h * (leftArmHigh ? 0.62 : 0.48)), -girth * 0.85, h * 0.26, armGirth);
    body |= cactusArm(foot + QPointF(girth / 2, -h * (leftArmHigh ? 0.45 : 0.6)), girth * 0.85, h * 0.22, armGirth);
    // Union and simplification leave a single outline, so the 0.9 pen traces only the silhouette
    // and not the seams where arm meets trunk.
    body = body.simplified();

    // Shadow on the sand.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 120, 70, 70));
    // The shadow runs from 0.6 girth left of the foot to 2.6 girth right of it, so it falls mostly
    // to the right.
    p.drawEllipse(QRectF(foot.x() - girth * 0.6, foot.y() - 1.5, girth * 3.2, 3.5));

    // The horizontal gradient spans 1.6 girth on each side of the foot: light green on the left,
    // dark on the right.
    QLinearGradient fill(foot.x() - girth * 1.6, 0, foot.x() + girth * 1.6, 0);
    fill.setColorAt(0.0, QColor(120, 180, 100));
    fill.setColorAt(0.5, QColor(78, 150, 78));
    fill.setColorAt(1.0, QColor(46, 110, 60));
    p.setBrush(fill);
    p.setPen(QPen(QColor(36, 88, 48), 0.9));
    p.drawPath(body);

    // Ribs down the trunk.
    p.setPen(QPen(QColor(40, 100, 55, 150), 0.6));
    p.drawLine(QPointF(foot.x() - girth * 0.18, foot.y() - h + girth * 0.5), QPointF(foot.x() - girth * 0.18, foot.y()));
    p.drawLine(QPointF(foot.x() + girth * 0.2, foot.y() - h + girth * 0.5), QPointF(foot.x() + girth * 0.2, foot.y()));
    p.setPen(QPen(QColor(200, 235, 170, 160), 0.6));
    p.drawLine(QPointF(foot.x() - girth * 0.34, foot.y() - h + girth * 0.6), QPointF(foot.x() - girth * 0.34, foot.y() - 1));
}

void paintFlower(QPainter &p, QPointF at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 90, 120));
    for (int i = 0; i < 4; ++i) {
        // The offsets work out as i 0 → (1.1, 0), i 1 → (0, -1.1), i 2 → (-1.1, 0) and i 3 → (0,
        // 1.1): four petals around the centre.
        const QPointF petal = at + QPointF(i % 2 ? 0 : (i ? -1.1 : 1.1), i % 2 ? (i == 1 ? -1.1 : 1.1) : 0);
        p.drawEllipse(petal, 1.0, 1.0);
    }
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(at, 0.8, 0.8);
}

void paintPebblesAndTufts(QPainter &p)
{
    p.setPen(Qt::NoPen);
    // Each row is {x, y, r}. The pebble is 1.3r wide and r tall, with a smaller highlight shifted
    // 0.35r up and to the left.
    const qreal pebbles[][3] = {{36, 222, 2.2}, {41, 224, 1.4}, {104, 232, 2.0}, {150, 238, 2.4}, {16, 234, 1.6},
                                {82, 236, 1.5}};
    for (const auto &s : pebbles) {
        p.setBrush(QColor(170, 130, 95));
        p.drawEllipse(QPointF(s[0], s[1]), s[2] * 1.3, s[2]);
        p.setBrush(QColor(230, 200, 160, 200));
        p.drawEllipse(QPointF(s[0] - s[2] * 0.35, s[1] - s[2] * 0.35), s[2] * 0.5, s[2] * 0.35);
    }

    p.setPen(QPen(QColor(120, 140, 60), 0.9, Qt::SolidLine, Qt::RoundCap));
    // Each tuft is three blades fanning up from one base point.
    const QPointF tufts[] = {{58, 238}, {126, 222}, {30, 212}, {142, 206}};
    for (const QPointF &t : tufts) {
        p.drawLine(t, t + QPointF(-2.5, -4));
        p.drawLine(t, t + QPointF(0, -5));
        p.drawLine(t, t + QPointF(2.5, -4));
    }
}

} // namespace

QPixmap landscape(qreal dpr)
{
    QImage image = Painting::canvas({qRound(Width), qRound(Height)}, dpr);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The order of these calls is the stacking order: moving a call changes what covers what.
    paintSky(painter);
    paintSun(painter);
    paintCloud(painter, {14, 30}, 1.0);
    paintCloud(painter, {84, 22}, 0.6);
    paintBirds(painter);
    paintMesas(painter);
    paintDunes(painter);
    // This cactus is 46 tall on a foot at y 216, so its trunk top is at y 170.
    paintCactus(painter, {13, 216}, 46, 7.5, true);
    // The flower sits at y 170.5, on top of the left cactus's trunk (216 - 46 = 170). Moving that
    // cactus means moving this point too.
    paintFlower(painter, {13, 170.5});
    paintCactus(painter, {146, 226}, 28, 5.5, false);
    paintPebblesAndTufts(painter);

    painter.end();
    return Painting::finish(image);
}

} // namespace Artwork
