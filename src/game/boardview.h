#pragma once

#include <QWidget>

#include <array>

class GallowsPicture;
class GameBoard;
class LetterTile;
class QFrame;
class QLabel;
class QPushButton;

// The main window's client area: the tiled background, the letter tiles, the word
// slots, the gallows picture, the hint button and the status line. It mirrors the
// board's state and hands tile clicks and the hint button to the board.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    explicit BoardView(GameBoard &board, QWidget *parent = nullptr);

    // The client area as laid out, in pixels.
    static QSize designSize();

    LetterTile *tile(int index) const { return Label1.at(std::size_t(index)); }
    QLabel *slot(int index) const { return Letter.at(std::size_t(index)); }
    QPushButton *hintButton() const { return HintButton; }
    GallowsPicture *gallows() const { return Picture1; }
    QLabel *databaseLabel() const { return DatabaseLabel; }

    // Copies the picture of the tile box over the whole client area.
    void TileBackground(QPainter &painter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showTile(int index);
    void showSlot(int index);
    void showHintButton(bool visible, bool giveFocus);

    GameBoard &m_board;
    QLabel *TileBox = nullptr;
    GallowsPicture *Picture1 = nullptr;
    QPushButton *HintButton = nullptr;
    QFrame *SSPanel2 = nullptr;
    QFrame *SSPanel4 = nullptr;
    QFrame *SSPanel5 = nullptr;
    QFrame *SSPanel7 = nullptr;
    QLabel *DatabaseLabel = nullptr;
    std::array<LetterTile *, 26> Label1{};
    std::array<QLabel *, 20> Letter{};
};
