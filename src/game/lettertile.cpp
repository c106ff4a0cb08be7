#include "lettertile.h"

#include "ui/fonts.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor TileGrey(192, 192, 192);
const QColor RightMark(0, 110, 0);
const QColor WrongMark(170, 0, 0);

} // namespace

LetterTile::LetterTile(QChar symbol, QWidget *parent)
    : QLabel(QString(symbol), parent)
{
    setAlignment(Qt::AlignCenter);
    setFont(Fonts::sans(24, true));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, TileGrey);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void LetterTile::setState(GameRules::TileState state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString LetterTile::stateDescription() const
{
    switch (m_state) {
    case GameRules::TileState::Right:
        return tr("right guess");
    case GameRules::TileState::Wrong:
        return tr("wrong guess");
    case GameRules::TileState::NotGuessed:
        break;
    }
    return tr("not guessed");
}

void LetterTile::press()
{
    if (isEnabled())
        Q_EMIT clicked();
}

void LetterTile::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LetterTile::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}

void LetterTile::paintEvent(QPaintEvent *event)
{
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    // A used symbol is drawn engraved: white, with dark grey over it one step up and to
    // the left, so it reads as greyed on the grey tile.
    QPainter painter(this);
    const int step = std::max(1, height() / 33);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(rect().translated(step, step), Qt::AlignCenter, text());
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(rect(), Qt::AlignCenter, text());
    paintMark(painter);
}

void LetterTile::paintMark(QPainter &painter) const
{
    if (m_state == GameRules::TileState::NotGuessed)
        return;
    // In the top right corner, clear of the symbol: a tick for a symbol of the word, a
    // cross for a miss. Sized by the tile, so it grows with the board.
    const qreal size = height() * 0.3;
    const QRectF box(width() - size - height() * 0.1, height() * 0.1, size, size);
    QPainterPath mark;
    if (m_state == GameRules::TileState::Right) {
        mark.moveTo(box.left(), box.top() + box.height() * 0.55);
        mark.lineTo(box.left() + box.width() * 0.38, box.bottom());
        mark.lineTo(box.right(), box.top());
    } else {
        mark.moveTo(box.topLeft());
        mark.lineTo(box.bottomRight());
        mark.moveTo(box.topRight());
        mark.lineTo(box.bottomLeft());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // On a light badge, so the mark stays clear where it meets a wide letter.
    const qreal margin = size * 0.22;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(box.adjusted(-margin, -margin, margin, margin));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_state == GameRules::TileState::Right ? RightMark : WrongMark,
                        std::max(2.0, height() / 11.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
}
