#include "gallowspicture.h"

#include "gameboard.h"
#include "gamepictures.h"

#include "ui/twips.h"

#include <QAccessible>
#include <QPainter>

#include <array>

namespace {

struct Part
{
    enum Shape { Line, Circle } shape;
    int x1, y1, x2, y2; // line ends, or the circle's square: left, top, width, height
    int width;          // pen width in pixels
};

// In twips inside the picture box, in the order the wrong guesses show them.
constexpr std::array<Part, GameBoard::PartCount> Parts{{
    {Part::Line, 360, 3120, 1920, 3120, 10},  // PlatformBottom
    {Part::Line, 1920, 600, 1920, 3120, 10},  // PlatformSide
    {Part::Line, 960, 600, 1920, 600, 10},    // PlatformTop
    {Part::Line, 960, 960, 960, 600, 3},      // Noose
    {Part::Circle, 765, 960, 375, 375, 3},    // Head
    {Part::Line, 960, 1320, 960, 2160, 3},    // Body
    {Part::Line, 480, 1920, 960, 1440, 3},    // LeftArm
    {Part::Line, 1440, 1920, 960, 1440, 3},   // RightArm
    {Part::Line, 600, 2880, 960, 2160, 3},    // LeftLeg
    {Part::Line, 1320, 2880, 960, 2160, 3},   // RightLeg
}};

QPointF pixels(int x, int y)
{
    return {x / double(Twips::PerPixel), y / double(Twips::PerPixel)};
}

// The landscape's size in pixels, as designed.
constexpr QSizeF LandscapeSize(159, 246);

} // namespace

GallowsPicture::GallowsPicture(const GameBoard &board, QWidget *parent)
    : QFrame(parent)
    , m_board(board)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Gallows"));
}

void GallowsPicture::setScale(qreal scale)
{
    if (qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    update();
}

QString GallowsPicture::partsDescription() const
{
    int drawn = 0;
    for (int part = 0; part < GameBoard::PartCount; ++part)
        drawn += m_board.partVisible(part) ? 1 : 0;
    return tr("%1 of %2 parts drawn").arg(drawn).arg(GameBoard::PartCount);
}

void GallowsPicture::partsChanged()
{
    update();
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void GallowsPicture::paintEvent(QPaintEvent *event)
{
    const QRect inside = contentsRect();
    {
        QPainter painter(this);
        painter.fillRect(inside, palette().button());
        // Painted for the scale as well as the screen, then drawn at the scaled size: one
        // picture pixel for each screen pixel.
        const QPixmap landscape = GamePictures::landscape(devicePixelRatioF() * m_scale);
        painter.drawPixmap(QRectF(inside.topLeft(), LandscapeSize * m_scale), landscape, QRectF(landscape.rect()));

        painter.translate(inside.topLeft());
        painter.scale(m_scale, m_scale);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int index = 0; index < GameBoard::PartCount; ++index) {
            if (!m_board.partVisible(index))
                continue;
            const Part &part = Parts.at(std::size_t(index));
            painter.setPen(QPen(Qt::black, part.width, Qt::SolidLine, Qt::RoundCap));
            if (part.shape == Part::Line) {
                painter.drawLine(QLineF(pixels(part.x1, part.y1), pixels(part.x2, part.y2)));
            } else {
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(QRectF(pixels(part.x1, part.y1), QSizeF(pixels(part.x2, part.y2).x(), pixels(part.x2, part.y2).y())));
            }
        }
    }
    QFrame::paintEvent(event);
}
