#pragma once

#include <QFrame>

class GameBoard;

// The gallows picture box (Picture1): the desert landscape with the ten gallows parts
// that the board shows drawn over it. It is drawn at the board's scale, so it stays
// sharp however large the board is shown.
class GallowsPicture : public QFrame
{
    Q_OBJECT

public:
    explicit GallowsPicture(const GameBoard &board, QWidget *parent = nullptr);

    // Drawn this many times its designed size.
    void setScale(qreal scale);
    // How many of the ten parts are drawn, in words, for a screen reader.
    QString partsDescription() const;
    // Repaints after the board showed or hid parts, and tells a screen reader.
    void partsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const GameBoard &m_board;
    qreal m_scale = 1.0;
};
