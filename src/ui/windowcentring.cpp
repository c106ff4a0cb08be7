/*
 * Centres a window's frame on a point, then clamps it inside the free area of that point's screen.
 */
#include "windowcentring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void centreWindow(QWidget *window, const QPoint &centre)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    const QScreen *screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = window->screen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // The max is applied last, so a frame too large keeps its top-left corner on screen;
        // right()+1 because right() is inclusive.
        frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
        frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    }
    window->move(frame.topLeft());
}
