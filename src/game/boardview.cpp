#include "boardview.h"

#include "boardaccessibility.h"
#include "gallowspicture.h"
#include "gameboard.h"
#include "gamepictures.h"
#include "lettertile.h"
#include "wordpanel.h"
#include "wordslot.h"

#include "ui/designscale.h"
#include "ui/fonts.h"
#include "ui/twips.h"
#include "ui/windowcentring.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor LightGrey(192, 192, 192);

void makeBevelled(QFrame *panel, QFrame::Shadow shadow)
{
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, LightGrey);
    panel->setPalette(colours);
}

// The word panel and its slots, in twips: slot i at SlotLeft + SlotPitch * i.
constexpr int WordPanelWidth = 8835;
constexpr int SlotLeft = 180;
constexpr int SlotPitch = 420;
constexpr int SlotWidth = 375;

// The question of a number, in twips: above the tile panel and as wide as it, or, where
// the panel leaves too little room above it, right of the panel above the gallows.
constexpr int QuestionMargin = 60;
constexpr int LowestQuestion = 450;
constexpr int GallowsTop = 780;
constexpr int BoardWidth = 8970;
constexpr qreal QuestionPoints = 24; // as large as the tiles' letters, smaller when it must wrap
constexpr qreal SmallestQuestionPoints = 8;

} // namespace

BoardView::BoardView(GameBoard &board, QWidget *parent)
    : QWidget(parent)
    , m_board(board)
{
    BoardAccessibility::install();
    setFont(Fonts::sans(9.75));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(designSize());
    // A click on the board takes the keyboard back from the menu bar, as it does from a
    // button; the board takes no tab stop of its own.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(tr("Game board"));

    // The tile box holds the picture the background is tiled with. It is kept out of
    // sight: shown at its place, 4 pixels below the tiling's origin, it would break
    // the pattern with a visible seam in the top-left corner.
    TileBox = new QLabel(this);
    TileBox->setObjectName(u"TileBox"_s);
    TileBox->setGeometry(Twips::rect(0, 60, 750, 735));
    TileBox->hide();

    Picture1 = new GallowsPicture(m_board, this);
    Picture1->setObjectName(u"Picture1"_s);
    place(Picture1, Twips::rect(6300, 780, 2415, 3735), 0, 1);

    // The tile panel, its tiles and the hint button have the places the tile set's
    // layout gives them (createTiles()).
    SSPanel2 = new QFrame(this);
    SSPanel2->setObjectName(u"SSPanel2"_s);
    makeBevelled(SSPanel2, QFrame::Raised);

    HintButton = new QPushButton(tr("Show Hint"), this);
    HintButton->setObjectName(u"HintButton"_s);
    HintButton->setFont(Fonts::sans(8.25));
    connect(HintButton, &QPushButton::clicked, &m_board, &GameBoard::showHint);

    SSPanel4 = new WordPanel(m_board, this);
    SSPanel4->setObjectName(u"SSPanel4"_s);
    makeBevelled(SSPanel4, QFrame::Raised);
    place(SSPanel4, Twips::rect(60, 4740, WordPanelWidth, 615), 0, 2);
    for (int i = 0; i < GameBoard::SlotCount; ++i) {
        // Taller than a tile row's letters need, so the character stands clear of its line.
        auto *slot = new WordSlot(SSPanel4);
        slot->setObjectName(u"Letter_%1"_s.arg(i));
        slot->setTextFormat(Qt::PlainText);
        slot->setFont(Fonts::sans(18, true));
        place(slot, Twips::rect(SlotLeft + SlotPitch * i, 45, SlotWidth, 525), 18);
        Letter.at(std::size_t(i)) = slot;
    }
    // Over the word panel rather than in it: the panel reads as the word alone, while
    // the notice stays an element of its own for a screen reader.
    NoListLabel = new QLabel(tr("Choose a word list: Game \u2192 Select Word List"), this);
    NoListLabel->setObjectName(u"NoListLabel"_s);
    NoListLabel->setAlignment(Qt::AlignCenter);
    NoListLabel->setFont(Fonts::sans(12, true));
    place(NoListLabel, Twips::rect(60 + 60, 4740 + 60, 8835 - 120, 615 - 120), 12);
    NoListLabel->hide();

    // A number's problem is its question, shown from the start; it is read as one element.
    QuestionLabel = new QLabel(this);
    QuestionLabel->setObjectName(u"QuestionLabel"_s);
    QuestionLabel->setTextFormat(Qt::PlainText); // a definition may hold anything
    QuestionLabel->setWordWrap(true);
    QuestionLabel->setAlignment(Qt::AlignCenter);
    QuestionLabel->setAccessibleName(tr("Question"));
    makeBevelled(QuestionLabel, QFrame::Raised);
    QuestionLabel->hide();

    SSPanel5 = new QFrame(this);
    SSPanel5->setObjectName(u"SSPanel5"_s);
    SSPanel5->setAccessibleName(tr("Word list in use"));
    makeBevelled(SSPanel5, QFrame::Raised);
    place(SSPanel5, Twips::rect(60, 5520, 8835, 495), 0, 2);
    SSPanel7 = new QFrame(SSPanel5);
    SSPanel7->setObjectName(u"SSPanel7"_s);
    makeBevelled(SSPanel7, QFrame::Sunken);
    place(SSPanel7, Twips::rect(60, 60, 8715, 375), 0, 1);
    DatabaseLabel = new QLabel(SSPanel7);
    DatabaseLabel->setObjectName(u"DatabaseLabel"_s);
    DatabaseLabel->setTextFormat(Qt::PlainText); // a path may hold anything
    DatabaseLabel->setFont(Fonts::sans(8.25));
    place(DatabaseLabel, Twips::rect(180, 60, 8415, 255), 8.25);
    QPalette black = DatabaseLabel->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    DatabaseLabel->setPalette(black);

    connect(&m_board, &GameBoard::tileSetChanged, this, [this] {
        createTiles();
        layOutBoard();
    });
    connect(&m_board, &GameBoard::tileChanged, this, &BoardView::showTile);
    connect(&m_board, &GameBoard::slotChanged, this, &BoardView::showSlot);
    connect(&m_board, &GameBoard::gallowsChanged, Picture1, &GallowsPicture::partsChanged);
    connect(&m_board, &GameBoard::hintButtonChanged, this, &BoardView::showHintButton);
    connect(&m_board, &GameBoard::questionChanged, this, &BoardView::showQuestion);
    createTiles();
    for (int i = 0; i < GameBoard::SlotCount; ++i)
        showSlot(i);
    showHintButton(m_board.hintButtonVisible(), false);
    showQuestion();
    layOutBoard();
}

QSize BoardView::designSize()
{
    // As wide as the window was designed; as high as the status line reaches, with the
    // margin of the board's left edge below it, so that no strip of background is left
    // along the bottom.
    return Twips::size(8970, 5520 + 495 + 60);
}

qreal BoardView::scaleFor(QSize area)
{
    const QSize design = designSize();
    const qreal fit = std::min(qreal(area.width()) / design.width(), qreal(area.height()) / design.height());
    // In hundredths, so that the pictures painted for a scale are few and reused.
    return std::max(1.0, std::floor(fit * 100) / 100);
}

void BoardView::place(QWidget *widget, const QRectF &design, qreal fontPoints, int lineWidth)
{
    m_placements.push_back({widget, design, fontPoints, lineWidth});
}

void BoardView::createTiles()
{
    // Later, not now: the set can change while a tile's own click is being handled.
    for (LetterTile *tile : Label1) {
        disconnect(tile, nullptr, this, nullptr);
        tile->hide();
        tile->deleteLater();
    }
    Label1.clear();
    const TileSet &tiles = m_board.tileSet();
    m_tileLayout = TileLayout::of(tiles);
    SSPanel2->setAccessibleName(tiles.description());
    for (int i = 0; i < tiles.size(); ++i) {
        auto *tile = new LetterTile(tiles.symbol(i), SSPanel2);
        tile->setObjectName(u"Label1_%1"_s.arg(i));
        connect(tile, &LetterTile::clicked, this, [this, i] { m_board.guessTile(i); });
        tile->show();
        Label1.push_back(tile);
        showTile(i);
    }
}

QRect BoardView::boardRect() const
{
    // Centred in the area; the tiled background fills what the board leaves free.
    const QSize board = designSize() * m_scale;
    return {QPoint(std::max(0, (width() - board.width()) / 2), std::max(0, (height() - board.height()) / 2)), board};
}

void BoardView::centreOverBoard(QWidget *window) const
{
    centreWindow(window, QRect(mapToGlobal(boardRect().topLeft()), boardRect().size()).center());
}

void BoardView::applyPlacement(const Placement &placement)
{
    QRectF design = placement.design;
    if (placement.widget->parentWidget() == SSPanel4)
        design.translate(m_wordShift, 0);
    QRect geometry = DesignScale::rect(design, m_scale);
    if (placement.widget->parentWidget() == this)
        geometry.translate(boardRect().topLeft());
    placement.widget->setGeometry(geometry);
    if (placement.fontPoints > 0) {
        QFont font = placement.widget->font();
        font.setPointSizeF(placement.fontPoints * m_scale);
        placement.widget->setFont(font);
    }
    if (placement.lineWidth > 0) {
        if (auto *frame = qobject_cast<QFrame *>(placement.widget))
            frame->setLineWidth(DesignScale::lineWidth(placement.lineWidth, m_scale));
    }
}

void BoardView::layOutBoard()
{
    for (const Placement &placement : m_placements)
        applyPlacement(placement);
    applyPlacement({SSPanel2, m_tileLayout.panel, 0, 2});
    applyPlacement({HintButton, m_tileLayout.hintButton, 8.25});
    for (std::size_t i = 0; i < Label1.size() && i < std::size_t(m_tileLayout.tiles.size()); ++i)
        applyPlacement({Label1.at(i), m_tileLayout.tiles.at(qsizetype(i)), m_tileLayout.fontPoints});
    Picture1->setScale(m_scale);
    placeQuestion();

    // Painted for the scale, then given the screen's pixel ratio, so that one tile
    // covers its scaled size pixel for pixel.
    m_tilePicture = GamePictures::backgroundTile(devicePixelRatioF() * m_scale);
    m_tilePicture.setDevicePixelRatio(devicePixelRatioF());
    TileBox->setPixmap(m_tilePicture);
}

void BoardView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scale = scaleFor(size());
    layOutBoard();
}

void BoardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TileBackground(painter);
}

void BoardView::TileBackground(QPainter &painter)
{
    // From the top-left corner; the last row and column are cut off by the edges.
    painter.drawTiledPixmap(rect(), m_tilePicture);
}

LetterTile *BoardView::tileOf(QChar symbol) const
{
    const int index = m_board.tileSet().indexOf(symbol);
    return index >= 0 && index < tileCount() ? tile(index) : nullptr;
}

void BoardView::setNoListNotice(bool shown)
{
    NoListLabel->setVisible(shown);
}

void BoardView::showTile(int index)
{
    tile(index)->setEnabled(m_board.tileEnabled(index));
    tile(index)->setState(m_board.tileState(index));
}

void BoardView::showSlot(int index)
{
    const GameRules::Slot &state = m_board.slot(index);
    WordSlot *label = slot(index);
    label->setText(state.caption);
    label->setVisible(state.visible);
    centreWord();
    SSPanel4->wordChanged();
}

void BoardView::centreWord()
{
    // The slots of the word stand in the middle of the panel, as a word is written; the
    // shift is kept while no word is shown.
    const int length = std::clamp(m_board.WordLength, 0, GameBoard::SlotCount);
    bool shown = false;
    for (int i = 0; i < length && !shown; ++i)
        shown = m_board.slot(i).visible;
    if (!shown)
        return;
    const int wordWidth = SlotPitch * (length - 1) + SlotWidth;
    const int shift = Twips::toPixels((WordPanelWidth - wordWidth) / 2 - SlotLeft);
    if (shift == m_wordShift)
        return;
    m_wordShift = shift;
    for (const Placement &placement : m_placements) {
        if (placement.widget->parentWidget() == SSPanel4)
            applyPlacement(placement);
    }
}

void BoardView::showWordList(const QString &path)
{
    m_listPath = path;
    showListName();
}

void BoardView::setListNameOnly(bool nameOnly)
{
    m_listNameOnly = nameOnly;
    showListName();
}

void BoardView::showListName()
{
    // Full screen, a class reads the list's name; the folders it lies in mean nothing there.
    DatabaseLabel->setText(m_listNameOnly && !m_listPath.isEmpty() ? QFileInfo(m_listPath).completeBaseName()
                                                                    : m_listPath);
}

void BoardView::showHintButton(bool visible, bool giveFocus)
{
    HintButton->setVisible(visible);
    if (visible && giveFocus)
        HintButton->setFocus();
}

void BoardView::showQuestion()
{
    const QString &question = m_board.question();
    QuestionLabel->setText(question);
    QuestionLabel->setAccessibleDescription(question);
    QuestionLabel->setVisible(!question.isEmpty());
    placeQuestion();
}

void BoardView::placeQuestion()
{
    const QRectF panel = m_tileLayout.panel;
    const qreal margin = Twips::toPixels(QuestionMargin);
    QRectF design(panel.left(), margin, panel.width(), panel.top() - 2 * margin);
    if (design.height() < Twips::toPixels(LowestQuestion)) {
        design.setCoords(panel.right() + margin, margin, Twips::toPixels(BoardWidth) - margin,
                         Twips::toPixels(GallowsTop) - margin);
    }
    const QRect geometry = DesignScale::rect(design, m_scale).translated(boardRect().topLeft());
    QuestionLabel->setGeometry(geometry);
    QuestionLabel->setLineWidth(DesignScale::lineWidth(2, m_scale));

    // The largest letters up to the tiles' that show the whole question.
    const QRect room = QuestionLabel->contentsRect().adjusted(2, 0, -2, 0);
    QFont font = Fonts::sans(QuestionPoints * m_scale, true);
    for (qreal points = QuestionPoints; points > SmallestQuestionPoints; points -= 1) {
        font.setPointSizeF(points * m_scale);
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                                                             QuestionLabel->text());
        if (needed.height() <= room.height() && needed.width() <= room.width())
            break;
    }
    QuestionLabel->setFont(font);
}
