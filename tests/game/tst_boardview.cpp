/*
 * Drives a real GameBoard through its BoardView on screen and checks layout, scaling, painting and
 * the accessibility tree. Each test builds a Board, which wires folders, prompter, trace log,
 * error reporter and word list into a GameBoard. The Board also swaps in end screens that do
 * nothing, fills the word list directly and shows the view at its design size. Tests then call
 * play to start a game, resize the view, and inspect widget geometry, fonts, grabbed pixels or
 * QAccessible interfaces. Pixel tests treat dark grey as ink and measure rows of it to compare
 * drawn heights and gaps.
 */
#include "game/boardview.h"
#include "game/endscreens.h"
#include "game/gallowspicture.h"
#include "game/gameboard.h"
#include "game/lettertile.h"
#include "game/wordpanel.h"
#include "game/wordslot.h"

#include "diagnostics/errorreporter.h"
#include "diagnostics/tracelog.h"
#include "support/scriptedprompter.h"
#include "support/testfolders.h"
#include "ui/twips.h"
#include "wordlists/wordlist.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Ends every game at once, without a screen.
class NoEndScreens : public EndScreens
{
public:
    void showWin(const QString &, const QString &) override {}
    void showLoss(const QString &, const QString &) override {}
};

// A board over a list of the given words, and its view on the screen.
struct Board
{
    // Members are built in the order written, so each one's dependencies already exist: folders
    // before log, log and prompter before errors, the word list before the board, and the board
    // before its view. Destruction runs in reverse, taking the view down before the board it
    // shows.
    TestFolders folders;
    ScriptedPrompter prompter;
    TraceLog log{folders.programFolder()};
    ErrorReporter errors{log, prompter};
    WordList wordList{log, errors, prompter, folders.programFolder()};
    GameBoard board{log, prompter, wordList};
    NoEndScreens screens;
    BoardView view{board};

    // The default list holds the same word twice, so the game's word is hello whichever entry is
    // drawn. Tests rely on this when they expect H and L to be right guesses.
    explicit Board(const QStringList &words = {u"hello"_s, u"hello"_s})
    {
        // The board is given the do-nothing end screens before any game starts, so a game that
        // ends inside a test opens no window.
        board.setEndScreens(&screens);
        board.setTimerInterval(5);
        setWords(words);
        view.resize(BoardView::designSize());
        view.show();
        // Grabs and clicks need a window the system has actually exposed, so failing here stops
        // the whole run rather than let later checks fail for that reason.
        if (!QTest::qWaitForWindowExposed(&view))
            qFatal("the board was not shown");
    }

    // Entries "word=definition".
    void setEntries(const QStringList &entries)
    {
        wordList.WordTable.clear();
        for (const QString &entry : entries) {
            // Splits at the first '='. An entry without one gives indexOf -1, so left(-1) keeps
            // the whole entry as the word and mid(0) repeats it as the definition.
            const qsizetype eq = entry.indexOf(u'=');
            wordList.WordTable.append({entry.left(eq), entry.mid(eq + 1)});
        }
        // The count is set by hand to match the table, since the table is filled directly here
        // rather than loaded.
        wordList.WordCount = qint16(entries.size());
    }
    void setWords(const QStringList &words)
    {
        wordList.WordTable.clear();
        for (const QString &word : words)
            wordList.WordTable.append({word, QString()});
        wordList.WordCount = qint16(words.size());
    }
    void play() { board.SetUpGameWord(); }
    // Stops the run rather than return null, so tests can call methods on the result straight
    // away.
    LetterTile *tile(QChar symbol) const
    {
        LetterTile *found = view.tileOf(symbol);
        if (!found)
            qFatal("no tile %s", qPrintable(QString(symbol)));
        return found;
    }
};

QAccessibleInterface *accessible(QObject *object)
{
    // Stops the run if the object exposes no accessibility interface, so callers never get null.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

bool isInk(QRgb pixel)
{
    // A pixel counts as ink when its grey level is below 96 on the 0 to 255 scale, so dark text
    // and lines count while light backgrounds do not.
    return qGray(pixel) < 96;
}

// The rows of image, from top to bottom, that hold ink within the given columns.
QList<int> inkRows(const QImage &image, int fromRow = 0, int toRow = -1)
{
    // The bounds are rows, both inclusive, and each row is scanned across the full width; toRow of
    // -1 means the last row. A row is listed once, at its first ink pixel, and rows come out in
    // increasing order, so first() and last() give the top and bottom of the ink.
    QList<int> rows;
    const int last = toRow < 0 ? image.height() - 1 : toRow;
    for (int y = fromRow; y <= last; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y))) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

QImage grabbed(QWidget *widget)
{
    QImage image = widget->grab().toImage();
    // Resetting the device pixel ratio makes the image's size count device pixels, the same ones
    // pixel() reads. RGB32 gives one format for all pixel reads and image comparisons.
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A slot showing character c, as painted.
QImage slotShowing(Board &b, int index, const QString &c)
{
    // Sets the slot's text directly, outside the game, and shows the slot so it can be grabbed
    // even when no game has revealed it.
    WordSlot *slot = b.view.slot(index);
    slot->setText(c);
    slot->show();
    return grabbed(slot);
}

} // namespace

// The board as the player sees it: readable slots, marked tiles, straight rows, a board
// that grows with the window, and what a screen reader finds on it.
class TestBoardView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsOfTilesAreStraight()
    {
        Board b;
        const std::initializer_list<std::pair<QChar, QChar>> rows{{u'A', u'G'}, {u'H', u'N'}, {u'O', u'U'}, {u'V', u'Z'}};
        // Each pair names the first and last letter of one row; every tile from first to last must
        // share the first tile's y.
        for (const auto &[first, last] : rows) {
            for (QChar c = first; c <= last; c = QChar(c.unicode() + 1))
                QCOMPARE(b.tile(c)->y(), b.tile(first)->y());
        }
        // And each row keeps one step from tile to tile, O to U included.
        for (QChar c = u'P'; c <= u'U'; c = QChar(c.unicode() + 1))
            QCOMPARE(b.tile(c)->x() - b.tile(QChar(c.unicode() - 1))->x(), b.tile(u'B')->x() - b.tile(u'A')->x());
    }

    void lettersKeepTheirDesignedPlaces_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("designed") << 1.0;
        QTest::newRow("twice") << 2.0;
    }

    void lettersKeepTheirDesignedPlaces()
    {
        QFETCH(qreal, scale);
        Board b;
        b.play();
        b.view.resize(BoardView::designSize() * scale);
        QCOMPARE(b.view.tileCount(), 26);
        // Scales a rect by its edges rather than its size. Left and top are rounded, and right and
        // bottom are the rounded scaled exclusive edge minus one, so rects that touch stay
        // touching. At scale 2, a rect spanning 8 to 27 becomes 16 to 55: 8 × 2 = 16 and 28 × 2 −
        // 1 = 55.
        const auto designed = [scale](const QRect &r) {
            return QRect(QPoint(int(std::lround(r.left() * scale)), int(std::lround(r.top() * scale))),
                         QPoint(int(std::lround((r.right() + 1) * scale)) - 1, int(std::lround((r.bottom() + 1) * scale)) - 1));
        };
        // The expected places come from the design in twips, converted by Twips::rect and then
        // scaled as above.
        QCOMPARE(b.view.tilePanel()->geometry(), designed(Twips::rect(240, 1320, 5535, 2655)));
        QCOMPARE(b.view.hintButton()->geometry(), designed(Twips::rect(4440, 3300, 1155, 375)));
        QCOMPARE(b.tile(u'A')->geometry(), designed(Twips::rect(120, 120, 615, 495)));
        QCOMPARE(b.tile(u'Q')->geometry(), designed(Twips::rect(1680, 1320, 615, 495)));
        QCOMPARE(b.tile(u'Z')->geometry(), designed(Twips::rect(3240, 1920, 615, 495)));
        QCOMPARE(accessible(b.view.tilePanel())->text(QAccessible::Name), u"Letters"_s);
    }

    // Whatever tiles a list calls for, they fit on the board at every size: inside it,
    // clear of the gallows, the word and the hint button, and growing with the window.
    void everyTileSetFitsTheBoardAtEverySize_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QSize>("area");

        const QStringList letters{u"fig"_s, u"yew"_s};
        const QStringList numbers{u"12"_s, u"3 1/2"_s};
        const QStringList both{u"fig"_s, u"12"_s};
        // Letters alone expect 26 tiles, digits alone 10, and both together 36. The digit list
        // includes a space and a slash yet still expects ten tiles. Each set is tried at the
        // design size, at a wide 1920 by 1020 area and at a tall, narrow one.
        for (const auto &[name, words, count] : {std::tuple{"letters", letters, 26}, std::tuple{"digits", numbers, 10},
                                                  std::tuple{"letters_and_digits", both, 36}}) {
            QTest::addRow("%s_designed", name) << words << count << BoardView::designSize();
            QTest::addRow("%s_projector", name) << words << count << QSize(1920, 1020);
            QTest::addRow("%s_tall_narrow", name) << words << count << QSize(700, 1000);
        }
    }

    void everyTileSetFitsTheBoardAtEverySize()
    {
        QFETCH(QStringList, words);
        QFETCH(int, tiles);
        QFETCH(QSize, area);
        Board b(words);
        b.play();
        b.view.resize(area);
        QCOMPARE(b.view.tileCount(), tiles);

        const QRect panel = b.view.tilePanel()->geometry();
        QVERIFY(b.view.rect().contains(panel));
        QVERIFY(!panel.intersects(b.view.gallows()->geometry()));
        QVERIFY(!panel.intersects(b.view.wordPanel()->geometry()));
        // The hint button is moved into the panel's own coordinates, where the tiles' geometry is
        // given, and must lie wholly inside the panel.
        const QRect hint = b.view.hintButton()->geometry().translated(-panel.topLeft());
        QVERIFY(QRect(QPoint(0, 0), panel.size()).contains(hint));
        // Dividing the first tile's point size by the view's scale gives its size at the design
        // scale. Every tile must then use that same size times the scale.
        const qreal designedFont = b.tile(b.board.tileSet().symbol(0))->font().pointSizeF() / b.view.scale();
        // Read from the back of a room: never below three quarters of the designed size.
        QVERIFY(designedFont >= 18);
        for (int i = 0; i < tiles; ++i) {
            const LetterTile *tile = b.view.tile(i);
            QVERIFY(tile->isVisible());
            QCOMPARE(tile->text(), QString(b.board.tileSet().symbol(i)));
            QVERIFY2(QRect(QPoint(0, 0), panel.size()).contains(tile->geometry()), qPrintable(tile->text()));
            QVERIFY2(!tile->geometry().intersects(hint), qPrintable(tile->text()));
            QCOMPARE(tile->font().pointSizeF(), designedFont * b.view.scale());
            // The symbol's ink fits inside its tile.
            const QRect ink = tile->fontMetrics().tightBoundingRect(tile->text());
            QVERIFY2(ink.height() < tile->height() && ink.width() < tile->width(), qPrintable(tile->text()));
        }
    }

    void numberShowsItsProblemOnTheBoardAtItsScale_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QSize>("area");

        // Every list holds entries whose word is 72, with the problem as the definition. The long
        // problem must wrap to fit, and the crowded list adds words of other alphabets.
        const QStringList sums{u"72=9 x 8"_s, u"72=8 x 9"_s};
        const QStringList longProblem{u"72=Nine rows of eight chairs: how many chairs in all?"_s,
                                      u"72=Eight rows of nine chairs: how many chairs in all?"_s};
        // Words of three alphabets: the tile panel fills the board's height.
        const QStringList crowded{u"72=9 x 8"_s, u"\u03b1\u03b2=x"_s, u"\u0430\u0431=x"_s, u"\u0101=x"_s};
        for (const auto &[name, entries] : {std::pair{"sum", sums}, std::pair{"long_problem", longProblem},
                                            std::pair{"crowded_board", crowded}}) {
            QTest::addRow("%s_designed", name) << entries << BoardView::designSize();
            QTest::addRow("%s_projector", name) << entries << QSize(1920, 1020);
            QTest::addRow("%s_tall_narrow", name) << entries << QSize(700, 1000);
        }
    }

    // The problem stands on the board from the start, whole, clear of the tiles, the
    // gallows and the word, and grows with the board; a screen reader reads it.
    void numberShowsItsProblemOnTheBoardAtItsScale()
    {
        QFETCH(QStringList, entries);
        QFETCH(QSize, area);
        Board b;
        b.setEntries(entries);
        // A fixed seed makes the draws repeat from run to run. play is repeated until the drawn
        // word is 72, since the crowded list also holds other words.
        b.board.setRandomSeed(1);
        do
            b.play();
        while (b.board.GameWord != u"72"_s);
        b.view.resize(area);

        const QLabel *question = b.view.questionLabel();
        QVERIFY(question->isVisible());
        QCOMPARE(question->text(), b.board.GameDefinition);
        const QRect at = question->geometry();
        const QRect board = b.view.boardRect();
        QVERIFY(board.contains(at));
        QVERIFY(!at.intersects(b.view.tilePanel()->geometry()));
        QVERIFY(!at.intersects(b.view.gallows()->geometry()));
        QVERIFY(!at.intersects(b.view.wordPanel()->geometry()));
        // Whole, at the board's scale: a short problem as large as the tiles' letters.
        const QRect needed = question->fontMetrics().boundingRect(question->contentsRect(),
                                                                  Qt::AlignCenter | Qt::TextWordWrap, question->text());
        QVERIFY2(question->contentsRect().contains(needed), qPrintable(question->text()));
        const qreal designedPoints = question->font().pointSizeF() / b.view.scale();
        // The floor depends on length: a problem under ten characters must reach 18 design points,
        // while a longer one may shrink to 8 to fit.
        QVERIFY2(designedPoints >= (question->text().size() < 10 ? 18 : 8), qPrintable(QString::number(designedPoints)));

        QAccessibleInterface *iface = accessible(const_cast<QLabel *>(question));
        QCOMPARE(iface->text(QAccessible::Name), u"Question"_s);
        QCOMPARE(iface->text(QAccessible::Description), b.board.GameDefinition);
        // For a problem the hint button is hidden.
        QVERIFY(b.view.hintButton()->isHidden());
    }

    void questionIsHiddenForWords()
    {
        Board b;
        b.setEntries({u"72=9 x 8"_s, u"72=8 x 9"_s});
        b.play();
        // The same board switches from a number list to a word list between games, so the label
        // must be hidden again, not merely start hidden.
        QVERIFY(b.view.questionLabel()->isVisible());
        b.setEntries({u"fig=A fruit."_s, u"fig=A tree."_s});
        b.play();
        QVERIFY(b.view.questionLabel()->isHidden());
    }

    void tilesAreMadeAnewWhenTheListCallsForOthers()
    {
        Board b;
        b.play();
        QCOMPARE(b.view.tileCount(), 26);
        b.setWords({u"12"_s, u"7"_s});
        b.play();
        // tileCount reflects the new set at once, while the old tile widgets go away only later,
        // as the event loop runs.
        QCOMPARE(b.view.tileCount(), 10);
        QCOMPARE(b.view.tile(0)->text(), u"0"_s);
        QCOMPARE(b.view.tile(9)->text(), u"9"_s);
        QCOMPARE(accessible(b.view.tilePanel())->text(QAccessible::Name), u"Digits"_s);
        // The letters' tiles are gone once the events have run.
        QTRY_COMPARE(b.view.tilePanel()->findChildren<LetterTile *>().size(), 10);
        QTest::mouseClick(b.tile(u'7'), Qt::LeftButton);
        // The word is 12 or 7, so the tile for 7 is right only when 7 was drawn.
        QCOMPARE(b.tile(u'7')->state(), b.board.GameWord == u"7"_s ? GameRules::TileState::Right
                                                                    : GameRules::TileState::Wrong);

        b.setWords({u"fig"_s, u"12"_s});
        b.play();
        // Letters plus digits make a third tile set, so the tiles are rebuilt again.
        QCOMPARE(b.view.tileCount(), 36);
        QCOMPARE(accessible(b.view.tilePanel())->text(QAccessible::Name), u"Letters and digits"_s);
        // Every tile enabled for the new game, none marked.
        for (int i = 0; i < b.view.tileCount(); ++i) {
            QVERIFY(b.view.tile(i)->isEnabled());
            QCOMPARE(b.view.tile(i)->state(), GameRules::TileState::NotGuessed);
        }
    }

    void slotCharacterStandsClearOfItsLine_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("F") << u"F"_s << 1.0;
        QTest::newRow("E") << u"E"_s << 1.0;
        QTest::newRow("hyphen") << u"-"_s << 1.0;
        QTest::newRow("comma") << u","_s << 1.0;
        QTest::newRow("Q_with_tail") << u"Q"_s << 1.0;
        QTest::newRow("F_at_twice_the_size") << u"F"_s << 2.0;
    }

    void slotCharacterStandsClearOfItsLine()
    {
        QFETCH(QString, character);
        QFETCH(qreal, scale);
        Board b;
        b.view.resize(BoardView::designSize() * scale);
        QCOMPARE(b.view.scale(), scale);

        // Ink is sought only in the rows above the line, so ink.last() is the lowest drawn row of
        // the character, including the tails of the comma and Q.
        const QImage image = slotShowing(b, 0, character);
        const QRect line = b.view.slot(0)->lineRect();
        const QList<int> ink = inkRows(image, 0, line.top() - 1);
        QVERIFY2(!ink.isEmpty(), "the character is drawn");
        // The gap counts the clear rows between that lowest ink and the line. At scale 2 at least
        // 6 clear rows are needed.
        const int gap = line.top() - 1 - ink.last();
        QVERIFY2(gap >= int(3 * scale), qPrintable(u"gap of %1 pixels"_s.arg(gap)));
        // The line itself is drawn across the slot.
        for (int y = line.top(); y <= line.bottom(); ++y)
            QVERIFY(isInk(image.pixel(image.width() / 2, y)));
    }

    void everySlotHasItsLineAtTheSameHeight()
    {
        // The word holds a hyphen and a space, so slots showing different kinds of content are
        // compared.
        Board b({u"ab-c d"_s, u"ab-c d"_s});
        b.play();
        b.view.resize(BoardView::designSize() * 1.5);
        const WordSlot *first = b.view.slot(0);
        // Every slot is checked, including those past the end of the word.
        for (int i = 1; i < GameBoard::SlotCount; ++i) {
            const WordSlot *slot = b.view.slot(i);
            // A slot's top plus its line's offset gives the line's height in the parent's
            // coordinates, so the lines must be level even if the slots differ in height.
            QCOMPARE(slot->geometry().top() + slot->lineRect().top(), first->geometry().top() + first->lineRect().top());
            QCOMPARE(slot->lineRect().height(), first->lineRect().height());
        }
    }

    void slotLetterIsAtLeastTwoThirdsOfTheTileLetter()
    {
        Board b;
        b.play();
        // Measured on the screen: the rows of ink of an E on a tile and in a slot.
        const QList<int> tileInk = inkRows(grabbed(b.tile(u'E')));
        const QImage slot = slotShowing(b, 0, u"E"_s);
        const QList<int> slotInk = inkRows(slot, 0, b.view.slot(0)->lineRect().top() - 1);
        QVERIFY(!tileInk.isEmpty() && !slotInk.isEmpty());
        // Heights are inclusive spans of rows. With a 30-row E on the tile, the slot's E needs at
        // least 20 rows, since 3 × 20 ≥ 2 × 30.
        const int tileCap = tileInk.last() - tileInk.first() + 1;
        const int slotCap = slotInk.last() - slotInk.first() + 1;
        QVERIFY2(3 * slotCap >= 2 * tileCap, qPrintable(u"slot %1 px, tile %2 px"_s.arg(slotCap).arg(tileCap)));
    }

    void guessedTilesAreMarkedByShapeNotOnlyColour()
    {
        Board b;
        b.play();
        // The A tile is grabbed before any guess, as the look of an unguessed tile.
        const QImage unused = grabbed(b.tile(u'A'));
        // H is in hello, so it is right; A is not, so it is wrong.
        b.board.guessTile(b.board.tileSet().indexOf(u'H'));
        b.board.guessTile(b.board.tileSet().indexOf(u'A'));
        QCOMPARE(b.tile(u'H')->state(), GameRules::TileState::Right);
        QCOMPARE(b.tile(u'A')->state(), GameRules::TileState::Wrong);
        QVERIFY(!b.tile(u'H')->isEnabled() && !b.tile(u'A')->isEnabled());

        // Told apart in grey: a colour-blind child sees a tick and a cross. Both tiles are
        // compared on the same letter, so only the mark differs.
        b.tile(u'H')->setText(u"A"_s);
        const QImage right = grabbed(b.tile(u'H')).convertToFormat(QImage::Format_Grayscale8);
        const QImage wrong = grabbed(b.tile(u'A')).convertToFormat(QImage::Format_Grayscale8);
        // Grey-scale images carry no hue, so a difference here must come from shape or brightness.
        QVERIFY(right != wrong);
        // The wrong tile must also look different from an unguessed one, in grey as well.
        QVERIFY(wrong != unused.convertToFormat(QImage::Format_Grayscale8));
        QCOMPARE(b.tile(u'H')->stateDescription(), u"right guess"_s);
        QCOMPARE(b.tile(u'A')->stateDescription(), u"wrong guess"_s);

        // The next game starts with every tile unguessed again.
        b.play();
        QCOMPARE(b.tile(u'A')->state(), GameRules::TileState::NotGuessed);
        QCOMPARE(b.tile(u'H')->state(), GameRules::TileState::NotGuessed);
    }

    void boardScalesWholeAndCentredWithTheArea_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("as_designed") << BoardView::designSize() << 1.0;
        QTest::newRow("twice") << BoardView::designSize() * 2 << 2.0;
        QTest::newRow("wide_screen") << QSize(1920, 1020) << 2.51;
        QTest::newRow("tall_narrow") << QSize(700, 1000) << 1.17;
        // An area smaller than the design keeps scale 1, so the board does not shrink below its
        // design size.
        QTest::newRow("smaller_than_designed") << QSize(300, 200) << 1.0;
    }

    void boardScalesWholeAndCentredWithTheArea()
    {
        QFETCH(QSize, area);
        QFETCH(qreal, scale);
        Board b;
        b.play();
        b.view.resize(area);
        QCOMPARE(b.view.scale(), scale);

        // A second board at the design size is the reference each widget's size is compared
        // against.
        Board designed;
        designed.play();
        QCOMPARE(designed.view.scale(), 1.0);
        const auto grown = [scale](int length) { return qAbs(length * scale); };
        // Tiles, gallows, hint button, panels and their fonts all grow by the one factor.
        for (QWidget *(*pick)(const BoardView &) : {
                 +[](const BoardView &v) -> QWidget * { return v.tile(25); },
                 +[](const BoardView &v) -> QWidget * { return v.gallows(); },
                 +[](const BoardView &v) -> QWidget * { return v.hintButton(); },
                 +[](const BoardView &v) -> QWidget * { return v.wordPanel(); },
                 +[](const BoardView &v) -> QWidget * { return v.slot(19); },
                 +[](const BoardView &v) -> QWidget * { return v.databaseLabel(); }}) {
            const QWidget *now = pick(b.view);
            const QWidget *before = pick(designed.view);
            // One pixel of tolerance allows for rounding of scaled sizes.
            QVERIFY2(qAbs(now->width() - grown(before->width())) <= 1, qPrintable(now->objectName()));
            QVERIFY2(qAbs(now->height() - grown(before->height())) <= 1, qPrintable(now->objectName()));
        }
        // Tile letters are designed at 24 points and slot letters at 18, each multiplied by the
        // scale.
        QCOMPARE(b.tile(u'A')->font().pointSizeF(), 24 * scale);
        QCOMPARE(b.view.slot(0)->font().pointSizeF(), 18 * scale);

        // Centred: the margins left and right of the word panel differ by no more than
        // they did as designed (4 and 5 pixels).
        const QRect panel = b.view.wordPanel()->geometry();
        const int left = panel.left();
        const int right = b.view.width() - panel.right() - 1;
        // The allowed difference grows with the scale: at 2.51 it is lround(2.51) + 1 = 4 pixels.
        QVERIFY2(qAbs(left - right) <= std::lround(scale) + 1, qPrintable(u"%1 %2"_s.arg(left).arg(right)));
        QVERIFY(b.view.rect().contains(b.view.findChild<QFrame *>(u"SSPanel5"_s)->geometry()));
        QVERIFY(b.view.rect().contains(b.view.gallows()->geometry()));
    }

    void wordStandsInTheMiddleOfItsPanel_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("two_letters") << u"ox"_s << 1.0;
        QTest::newRow("five_letters") << u"hello"_s << 1.0;
        QTest::newRow("two_words") << u"ice cream"_s << 1.0;
        QTest::newRow("twenty_letters") << u"abcdefghijklmnopqrst"_s << 1.0;
        QTest::newRow("five_letters_full_screen") << u"hello"_s << 2.6;
    }

    void wordStandsInTheMiddleOfItsPanel()
    {
        QFETCH(QString, word);
        QFETCH(qreal, factor);
        Board b({word, word});
        // The view is resized before play here, so the word is laid out at the grown size from the
        // start.
        b.view.resize(BoardView::designSize() * factor);
        b.play();
        const int first = b.view.slot(0)->geometry().left();
        const int last = b.view.slot(int(word.size()) - 1)->geometry().right();
        const int leftRoom = first;
        // Both margins are measured within the word panel; the right one counts columns after the
        // last slot's right edge, width − 1 − right.
        const int rightRoom = b.view.wordPanel()->width() - 1 - last;
        QVERIFY2(qAbs(leftRoom - rightRoom) <= std::lround(factor) + 1,
                 qPrintable(u"%1 pixels left of the word, %2 right of it"_s.arg(leftRoom).arg(rightRoom)));
        // The slots keep their spacing.
        QVERIFY(qAbs(b.view.slot(1)->geometry().left() - first - 28 * factor) <= 1);
    }

    void clicksGuessAtEverySize_data()
    {
        QTest::addColumn<qreal>("factor");
        QTest::newRow("designed") << 1.0;
        QTest::newRow("maximised") << 2.6;
    }

    void clicksGuessAtEverySize()
    {
        QFETCH(qreal, factor);
        Board b;
        b.play();
        b.view.resize(BoardView::designSize() * factor);
        QTest::mouseClick(b.tile(u'L'), Qt::LeftButton);
        // L is the third letter of hello, so slot index 2 shows it after the click.
        QCOMPARE(b.board.slot(2).caption, u"L"_s);
        // A click at the tile's far corner, which only the grown tile covers.
        LetterTile *z = b.tile(u'Z');
        // The click lands two pixels in from the bottom-right corner. Z is not in hello, so the
        // guess is wrong.
        QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() - 2, z->height() - 2));
        QCOMPARE(z->state(), GameRules::TileState::Wrong);
    }

    void noListNoticeIsOneLineInPlaceOfTheWord()
    {
        Board b;
        QVERIFY(b.view.noListLabel()->isHidden());
        b.view.setNoListNotice(true);
        QLabel *notice = b.view.noListLabel();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), u"Choose a word list: Game \u2192 Select Word List"_s);
        QVERIFY(!notice->wordWrap());
        QVERIFY(b.view.wordPanel()->geometry().contains(notice->geometry()));
        // With wrapping off, the text's full advance must fit the label's width, so the notice is
        // one line shown whole inside the word panel.
        QVERIFY(notice->fontMetrics().horizontalAdvance(notice->text()) <= notice->width());
        QCOMPARE(accessible(notice)->text(QAccessible::Name), notice->text());
    }

    // --- the accessibility tree -------------------------------------------------------

    void tilesAreButtonsNamedByTheirLetterThatGuessWhenPressed()
    {
        Board b;
        b.play();
        QAccessibleInterface *l = accessible(b.tile(u'L'));
        QCOMPARE(l->role(), QAccessible::Button);
        QCOMPARE(l->text(QAccessible::Name), u"L"_s);
        QCOMPARE(l->text(QAccessible::Description), u"not guessed"_s);
        QVERIFY(l->actionInterface());
        QCOMPARE(l->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        // Pressing through the action interface guesses just like a click: L fills slot 2, and the
        // tile turns right and disabled.
        l->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(b.board.slot(2).caption, u"L"_s);
        QCOMPARE(l->text(QAccessible::Description), u"right guess"_s);
        QVERIFY(l->state().disabled);
        // A used tile offers no action; pressing it anyway guesses nothing.
        QVERIFY(l->actionInterface()->actionNames().isEmpty());
        // LettersShown is noted before the second press so that any change it causes would show.
        const qint16 shown = b.board.LettersShown;
        l->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(b.board.LettersShown, shown);

        QAccessibleInterface *z = accessible(b.tile(u'Z'));
        z->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(z->text(QAccessible::Description), u"wrong guess"_s);
        // Z is missing from hello, so this press is the first miss.
        QCOMPARE(b.board.MissCount, 1);
    }

    void digitTilesAreButtonsNamedByTheirDigitThatGuessWhenPressed()
    {
        Board b({u"42"_s, u"42"_s});
        b.play();
        QAccessibleInterface *four = accessible(b.tile(u'4'));
        QCOMPARE(four->role(), QAccessible::Button);
        QCOMPARE(four->text(QAccessible::Name), u"4"_s);
        // The key binding for pressing a digit tile is the digit itself.
        QCOMPARE(four->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{u"4"_s});
        four->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(four->text(QAccessible::Description), u"right guess"_s);
        // The word 42 reads as the guessed 4 and a blank for the unguessed slot, joined by a
        // space.
        QCOMPARE(accessible(b.view.wordPanel())->text(QAccessible::Value), u"4 _"_s);
    }

    void wordIsOneElementReadAsTheSlotsShowIt_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("nothing_guessed") << u"hello"_s << QString() << u"_ _ _ _ _"_s;
        QTest::newRow("one_letter_twice") << u"hello"_s << u"L"_s << u"_ _ L L _"_s;
        QTest::newRow("miss_changes_nothing") << u"hello"_s << u"Z"_s << u"_ _ _ _ _"_s;
        // Each slot is one item, joined by single spaces, and the space between the words is read
        // as a blank item, which gives three spaces between "_ C _" and "C _ _ _ _".
        QTest::newRow("two_words_with_a_gap") << u"ice cream"_s << u"C"_s << u"_ C _   C _ _ _ _"_s;
        QTest::newRow("hyphen_shown_from_the_start") << u"t-rex"_s << QString() << u"_ - _ _ _"_s;
    }

    void wordIsOneElementReadAsTheSlotsShowIt()
    {
        QFETCH(QString, word);
        QFETCH(QString, guesses);
        QFETCH(QString, spoken);
        Board b({word, word});
        b.play();
        for (QChar c : guesses)
            b.board.guessTile(b.board.tileSet().indexOf(c));
        QAccessibleInterface *panel = accessible(b.view.wordPanel());
        QCOMPARE(panel->text(QAccessible::Name), u"Word"_s);
        QCOMPARE(panel->text(QAccessible::Value), spoken);
        QCOMPARE(panel->text(QAccessible::Description), spoken);
        // No children: the word is exposed as one element, not slot by slot.
        QCOMPARE(panel->childCount(), 0);
    }

    void gallowsIsAnImageThatCountsItsParts()
    {
        Board b;
        b.play();
        QAccessibleInterface *gallows = accessible(b.view.gallows());
        QCOMPARE(gallows->role(), QAccessible::Graphic);
        QCOMPARE(gallows->text(QAccessible::Name), u"Gallows"_s);
        QCOMPARE(gallows->text(QAccessible::Description), u"0 of 10 parts drawn"_s);
        // A, B and C are not in hello, so each is a miss that draws one more part.
        for (QChar c : u"ABC"_s)
            b.board.guessTile(b.board.tileSet().indexOf(c));
        QCOMPARE(gallows->text(QAccessible::Description), u"3 of 10 parts drawn"_s);
    }

    void hintButtonAndStatusLineAreReadable()
    {
        Board b;
        b.view.databaseLabel()->setText(u"/home/teacher/LISTS/ANIMALS.DAT"_s);
        QAccessibleInterface *hint = accessible(b.view.hintButton());
        QCOMPARE(hint->role(), QAccessible::Button);
        QCOMPARE(hint->text(QAccessible::Name), u"Show Hint"_s);
        // The status line's accessible name follows whatever text is set on it, here a list's
        // path.
        QAccessibleInterface *status = accessible(b.view.databaseLabel());
        QCOMPARE(status->text(QAccessible::Name), u"/home/teacher/LISTS/ANIMALS.DAT"_s);
    }
};

// Widgets need a full application, so this uses the GUI main rather than the guiless one.
QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"
