#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

class GallowsPicture;
class GameBoard;
class LetterTile;
class QFrame;
class QLabel;
class QPushButton;
class WordPanel;
class WordSlot;

// The main window's client area: the tiled background, the letter tiles, the word
// slots, the gallows picture, the hint button and the status line. It mirrors the
// board's state and hands tile clicks and the hint button to the board.
//
// The board is laid out at its designed size and scaled as a whole with the window,
// keeping its proportions and centred: every control, its text and its drawing grow by
// the same factor, so a maximised or full-screen window shows a board a class can read.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    explicit BoardView(GameBoard &board, QWidget *parent = nullptr);

    // The client area as laid out, in pixels.
    static QSize designSize();
    // The factor the board is drawn at in an area of the given size: never below 1.
    static qreal scaleFor(QSize area);
    qreal scale() const { return m_scale; }

    LetterTile *tile(int index) const { return Label1.at(std::size_t(index)); }
    WordSlot *slot(int index) const { return Letter.at(std::size_t(index)); }
    QPushButton *hintButton() const { return HintButton; }
    GallowsPicture *gallows() const { return Picture1; }
    WordPanel *wordPanel() const { return SSPanel4; }
    QLabel *databaseLabel() const { return DatabaseLabel; }
    QLabel *noListLabel() const { return NoListLabel; }

    // Shows, in place of the word, the one line that tells what to do when no word list
    // is loaded.
    void setNoListNotice(bool shown);

    // The status line shows path, the list in use: whole, or only the list's name.
    void showWordList(const QString &path);
    void setListNameOnly(bool nameOnly);

    // The board's area inside the view: its designed size at the present scale, centred.
    QRect boardRect() const;
    // Moves window (a top-level window) to the middle of the board, whole on the screen.
    void centreOverBoard(QWidget *window) const;

    // Copies the picture of the tile box over the whole client area.
    void TileBackground(QPainter &painter);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A control's place as designed, in pixels inside its parent, with the font size and
    // frame width that grow with the board.
    struct Placement
    {
        QWidget *widget;
        QRect design;
        qreal fontPoints = 0;
        int lineWidth = 0;
    };

    void place(QWidget *widget, const QRect &design, qreal fontPoints = 0, int lineWidth = 0);
    void applyPlacement(const Placement &placement);
    void layOutBoard();
    void centreWord();
    void showListName();
    void showTile(int index);
    void showSlot(int index);
    void showHintButton(bool visible, bool giveFocus);

    GameBoard &m_board;
    std::vector<Placement> m_placements;
    qreal m_scale = 1.0;
    int m_wordShift = 0; // pixels, as designed, that the slots stand right of their places
    QString m_listPath;
    bool m_listNameOnly = false;
    QPixmap m_tilePicture; // the background tile at the present scale

    QLabel *TileBox = nullptr;
    GallowsPicture *Picture1 = nullptr;
    QPushButton *HintButton = nullptr;
    QFrame *SSPanel2 = nullptr;
    WordPanel *SSPanel4 = nullptr;
    QFrame *SSPanel5 = nullptr;
    QFrame *SSPanel7 = nullptr;
    QLabel *DatabaseLabel = nullptr;
    QLabel *NoListLabel = nullptr;
    std::array<LetterTile *, 26> Label1{};
    std::array<WordSlot *, 20> Letter{};
};
