#pragma once

#include <QPushButton>

// "Say It Again" on the screens over the board: a speaker picture, named for screen
// readers, reached with Tab, never the default button (Enter still means OK). Hidden
// until the screen's speech shows it.
class SayAgainButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SayAgainButton(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
