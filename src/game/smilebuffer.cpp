/*
 * Paints one buffer of the win screen. Each paint fills it with the button colour, lays the
 * landscape over it at the buffer's scale, and then, once a frame has been set, draws that frame's
 * figure in twips on top. setScale() and drawFrame() only store their value and ask for a repaint.
 */
#include "smilebuffer.h"

#include "gamepictures.h"
#include "smileanimation.h"

#include "ui/twips.h"

#include <QPainter>

#include <numbers>

namespace {

// The buffer's width and height in twips, as laid out; the figure is placed from them.
constexpr double BufferWidth = 2415;
constexpr double BufferHeight = 3735;

int sixteenthsOfDegree(double radians)
{
    // Qt's arcs take sixteenths of a degree: 4.567 radians is about 261.7 degrees, which is 4187.
    return qRound(radians * 180 / std::numbers::pi * 16);
}

} // namespace

SmileBuffer::SmileBuffer(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SmileBuffer::setScale(qreal scale)
{
    // An unchanged scale leaves the buffer as it is, with no repaint.
    if (qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    update();
}

void SmileBuffer::drawFrame(int frame)
{
    m_frame = frame;
    update();
}

void SmileBuffer::paintEvent(QPaintEvent *event)
{
    const QRect inside = contentsRect();
    {
        QPainter painter(this);
        painter.fillRect(inside, palette().button());
        // Painted for the scale as well as the screen: one picture pixel for each screen pixel.
        const QPixmap landscape = GamePictures::landscape(devicePixelRatioF() * m_scale);
        // The picture holds devicePixelRatioF() times m_scale pixels for each designed pixel, so
        // drawing it at its device-independent size times m_scale maps one picture pixel to each
        // screen pixel.
        painter.drawPixmap(QRectF(inside.topLeft(), landscape.deviceIndependentSize() * m_scale), landscape,
                           QRectF(landscape.rect()));
        if (m_frame) {
            const SmileAnimation::Figure f = SmileAnimation::figure(*m_frame, BufferWidth, BufferHeight);
            painter.setClipRect(inside);
            painter.translate(inside.topLeft());
            // From here on, coordinates are twips: dividing by Twips::PerPixel gives designed
            // pixels, and m_scale then enlarges them.
            painter.scale(m_scale / Twips::PerPixel, m_scale / Twips::PerPixel);
            painter.setRenderHint(QPainter::Antialiasing);
            // A pen 4 pixels wide, given in twips as the painter is scaled to them.
            painter.setPen(QPen(Qt::black, 4.0 * Twips::PerPixel, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(f.headCentre, f.headRadius, f.headRadius);
            painter.drawLine(f.body);
            painter.drawLine(f.rightArm);
            painter.drawLine(f.leftArm);
            painter.drawEllipse(f.rightEye, f.eyeRadius, f.eyeRadius);
            if (f.leftEyeOpen)
                painter.drawEllipse(f.leftEye, f.eyeRadius, f.eyeRadius);
            else
                painter.drawLine(f.leftEyeClosed);
            const QRectF mouth(f.mouthCentre.x() - f.mouthRadius, f.mouthCentre.y() - f.mouthRadius,
                               2 * f.mouthRadius, 2 * f.mouthRadius);
            // The span is the difference of the two rounded angles, so the arc ends exactly at the
            // rounded end angle.
            painter.drawArc(mouth, sixteenthsOfDegree(f.mouthStart),
                            sixteenthsOfDegree(f.mouthEnd) - sixteenthsOfDegree(f.mouthStart));
        }
    }
    QFrame::paintEvent(event);
}
