#pragma once

#include <QFrame>

class GameBoard;

// The gallows picture box (Picture1): the desert landscape with the ten gallows parts
// that the board shows drawn over it.
class GallowsPicture : public QFrame
{
    Q_OBJECT

public:
    explicit GallowsPicture(const GameBoard &board, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const GameBoard &m_board;
};
