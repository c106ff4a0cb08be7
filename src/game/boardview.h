#pragma once

#include "tilelayout.h"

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

// The main window's client area: the tiled background, the tiles (letters, digits: the
// board's tile set, laid out by TileLayout), the word slots, the gallows picture, the
// hint button and the status line. It mirrors the board's state and hands tile clicks
// and the hint button to the board.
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

    int tileCount() const { return int(Label1.size()); }
    LetterTile *tile(int index) const { return Label1.at(std::size_t(index)); }
    // The tile showing symbol, or nullptr when the board has none.
    LetterTile *tileOf(QChar symbol) const;
    QFrame *tilePanel() const { return SSPanel2; }
    WordSlot *slot(int index) const { return Letter.at(std::size_t(index)); }
    QPushButton *hintButton() const { return HintButton; }
    GallowsPicture *gallows() const { return Picture1; }
    WordPanel *wordPanel() const { return SSPanel4; }
    QLabel *databaseLabel() const { return DatabaseLabel; }
    QLabel *noListLabel() const { return NoListLabel; }
    // The question of a number (see GameBoard::question); hidden for a word.
    QLabel *questionLabel() const { return QuestionLabel; }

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
        QRectF design;
        qreal fontPoints = 0;
        int lineWidth = 0;
    };

    void place(QWidget *widget, const QRectF &design, qreal fontPoints = 0, int lineWidth = 0);
    void applyPlacement(const Placement &placement);
    void layOutBoard();
    void centreWord();
    void showListName();
    // Makes the tiles of the board's tile set, in place of those there were.
    void createTiles();
    void showTile(int index);
    void showSlot(int index);
    void showHintButton(bool visible, bool giveFocus);
    void showQuestion();
    // Places the question where the tiles leave room, its letters as large as fit.
    void placeQuestion();

    GameBoard &m_board;
    std::vector<Placement> m_placements; // every control but the tiles, the tile panel and the hint button
    TileLayout m_tileLayout;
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
    QLabel *QuestionLabel = nullptr;
    std::vector<LetterTile *> Label1;
    std::array<WordSlot *, 20> Letter{};
};
