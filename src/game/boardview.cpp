#include "boardview.h"

#include "gallowspicture.h"
#include "gameboard.h"
#include "gamepictures.h"
#include "lettertile.h"

#include "ui/fonts.h"
#include "ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor LightGrey(192, 192, 192);

QFrame *bevelledPanel(QWidget *parent, const QRect &geometry, QFrame::Shadow shadow, int lineWidth)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(lineWidth);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, LightGrey);
    panel->setPalette(colours);
    return panel;
}

// Where tile i lies inside its panel, in twips: rows A-G, H-N, O-P, Q-U, V-Z.
QPoint tilePosition(int i)
{
    struct Row { int first, last, top, left; };
    static constexpr Row Rows[] = {
        {0, 6, 120, 120}, {7, 13, 720, 120}, {14, 15, 1380, 120}, {16, 20, 1320, 1680}, {21, 25, 1920, 120},
    };
    for (const Row &row : Rows) {
        if (i >= row.first && i <= row.last)
            return {row.left + 780 * (i - row.first), row.top};
    }
    return {};
}

} // namespace

BoardView::BoardView(GameBoard &board, QWidget *parent)
    : QWidget(parent)
    , m_board(board)
{
    setFont(Fonts::sans(9.75));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(designSize());

    // The tile box holds the picture the background is tiled with. It is kept out of
    // sight: shown at its place, 4 pixels below the tiling's origin, it would break
    // the pattern with a visible seam in the top-left corner.
    TileBox = new QLabel(this);
    TileBox->setGeometry(Twips::rect(0, 60, 750, 735));
    TileBox->setPixmap(GamePictures::backgroundTile(devicePixelRatioF()));
    TileBox->hide();

    Picture1 = new GallowsPicture(m_board, this);
    Picture1->setGeometry(Twips::rect(6300, 780, 2415, 3735));

    SSPanel2 = bevelledPanel(this, Twips::rect(240, 1320, 5535, 2655), QFrame::Raised, 2);
    for (int i = 0; i < GameBoard::TileCount; ++i) {
        auto *tile = new LetterTile(GameRules::tileLetter(i), SSPanel2);
        const QPoint at = tilePosition(i);
        tile->setGeometry(Twips::rect(at.x(), at.y(), 615, 495));
        connect(tile, &LetterTile::clicked, this, [this, i] { m_board.guessTile(i); });
        Label1.at(std::size_t(i)) = tile;
    }

    HintButton = new QPushButton(tr("Show Hint"), this);
    HintButton->setGeometry(Twips::rect(4440, 3300, 1155, 375));
    HintButton->setFont(Fonts::sans(8.25));
    connect(HintButton, &QPushButton::clicked, &m_board, &GameBoard::showHint);

    SSPanel4 = bevelledPanel(this, Twips::rect(60, 4740, 8835, 615), QFrame::Raised, 2);
    for (int i = 0; i < GameBoard::SlotCount; ++i) {
        auto *slot = new QLabel(SSPanel4);
        slot->setTextFormat(Qt::PlainText);
        slot->setGeometry(Twips::rect(180 + 420 * i, 120, 375, 375));
        slot->setFont(Fonts::sans(13.5, true, true));
        slot->setAlignment(Qt::AlignCenter);
        Letter.at(std::size_t(i)) = slot;
    }

    SSPanel5 = bevelledPanel(this, Twips::rect(60, 5520, 8835, 495), QFrame::Raised, 2);
    SSPanel7 = bevelledPanel(SSPanel5, Twips::rect(60, 60, 8715, 375), QFrame::Sunken, 1);
    DatabaseLabel = new QLabel(SSPanel7);
    DatabaseLabel->setTextFormat(Qt::PlainText); // a path may hold anything
    DatabaseLabel->setGeometry(Twips::rect(180, 60, 8415, 255));
    DatabaseLabel->setFont(Fonts::sans(8.25));
    QPalette black = DatabaseLabel->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    DatabaseLabel->setPalette(black);

    connect(&m_board, &GameBoard::tileChanged, this, &BoardView::showTile);
    connect(&m_board, &GameBoard::slotChanged, this, &BoardView::showSlot);
    connect(&m_board, &GameBoard::gallowsChanged, Picture1, qOverload<>(&QWidget::update));
    connect(&m_board, &GameBoard::hintButtonChanged, this, &BoardView::showHintButton);
    for (int i = 0; i < GameBoard::TileCount; ++i)
        showTile(i);
    for (int i = 0; i < GameBoard::SlotCount; ++i)
        showSlot(i);
    showHintButton(m_board.hintButtonVisible(), false);
}

QSize BoardView::designSize()
{
    // The outer size the window was designed with; every control lies inside it.
    return Twips::size(8970, 6105);
}

void BoardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TileBackground(painter);
}

void BoardView::TileBackground(QPainter &painter)
{
    // From the top-left corner; the last row and column are cut off by the edges.
    painter.drawTiledPixmap(rect(), GamePictures::backgroundTile(devicePixelRatioF()));
}

void BoardView::showTile(int index)
{
    tile(index)->setEnabled(m_board.tileEnabled(index));
}

void BoardView::showSlot(int index)
{
    const GameRules::Slot &state = m_board.slot(index);
    QLabel *label = slot(index);
    label->setText(state.caption);
    label->setVisible(state.visible);
}

void BoardView::showHintButton(bool visible, bool giveFocus)
{
    HintButton->setVisible(visible);
    if (visible && giveFocus)
        HintButton->setFocus();
}
