/*
 * Builds a hidden speaker-picture button and keeps its picture at two thirds of the button's
 * shorter side as the button is resized.
 */
#include "sayagainbutton.h"

#include <QStyle>

using namespace Qt::StringLiterals;

SayAgainButton::SayAgainButton(QWidget *parent)
    : QPushButton(parent)
{
    setObjectName(u"SayAgainButton"_s);
    setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    setAccessibleName(tr("Say It Again"));
    setToolTip(tr("Say It Again"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setDefault(false);
    hide();
}

void SayAgainButton::resizeEvent(QResizeEvent *event)
{
    // The picture fills the button at any scale of the screen.
    const int side = std::max(8, std::min(width(), height()) * 2 / 3);
    // On a 30 by 24 button the side is 24 * 2 / 3 = 16; the floor of 8 keeps a picture on a very
    // small button.
    setIconSize(QSize(side, side));
    QPushButton::resizeEvent(event);
}
