#include "wordslot.h"

#include <QPainter>

#include <cmath>

WordSlot::WordSlot(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

QRect WordSlot::lineRect() const
{
    const int thickness = std::max(2, int(std::lround(height() / 16.0)));
    return {0, height() - thickness, width(), thickness};
}

QRect WordSlot::characterRect() const
{
    const int gap = std::max(3, int(std::lround(height() / 10.0)));
    return {0, 0, width(), lineRect().top() - gap};
}

void WordSlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(lineRect(), palette().windowText());
    const QString character = text().trimmed();
    if (character.isEmpty())
        return;
    // The baseline leaves the font's descent free above the gap, so that what a character
    // puts below it (a comma, the tail of a Q, a cedilla) stays clear of the line too.
    const QFontMetricsF metrics(font());
    const QRectF room = characterRect();
    const qreal x = room.center().x() - metrics.horizontalAdvance(character) / 2;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPointF(x, room.bottom() + 1 - metrics.descent()), character);
}
