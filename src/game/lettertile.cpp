#include "lettertile.h"

#include "ui/fonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor TileGrey(192, 192, 192);

} // namespace

LetterTile::LetterTile(QChar letter, QWidget *parent)
    : QLabel(QString(letter), parent)
{
    setAlignment(Qt::AlignCenter);
    setFont(Fonts::sans(24, true));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, TileGrey);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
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
    // A used letter is drawn engraved: white, with dark grey over it one pixel up and
    // to the left, so it reads as greyed on the grey tile.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(rect().translated(1, 1), Qt::AlignCenter, text());
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
