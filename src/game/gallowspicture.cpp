#include "gallowspicture.h"

#include "gameboard.h"
#include "gamepictures.h"

#include "ui/twips.h"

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

} // namespace

GallowsPicture::GallowsPicture(const GameBoard &board, QWidget *parent)
    : QFrame(parent)
    , m_board(board)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GallowsPicture::paintEvent(QPaintEvent *event)
{
    const QRect inside = contentsRect();
    {
        QPainter painter(this);
        painter.fillRect(inside, palette().button());
        painter.drawPixmap(inside.topLeft(), GamePictures::landscape(devicePixelRatioF()));

        painter.translate(inside.topLeft());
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
