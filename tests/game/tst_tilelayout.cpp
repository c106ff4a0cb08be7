#include "game/tilelayout.h"
#include "game/tileset.h"

#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Design pixels of a rectangle given in twips, as the board was drawn.
QRectF twips(int x, int y, int width, int height)
{
    return {x / 15.0, y / 15.0, width / 15.0, height / 15.0};
}

// What the rest of the board leaves the tiles: left of the gallows picture, above the
// word panel, inside the board (design pixels).
const QRectF TileArea = twips(0, 0, 6300, 4740);

} // namespace

// Where the tiles of any set lie: the letters exactly as designed, any other set in
// rows that fit beside the gallows and above the word, large enough to read.
class TestTileLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lettersLieExactlyAsDesigned()
    {
        const TileLayout layout = TileLayout::of(TileSet::letters());
        QCOMPARE(layout.panel, twips(240, 1320, 5535, 2655));
        QCOMPARE(layout.hintButton, twips(4440, 3300, 1155, 375));
        QCOMPARE(layout.fontPoints, 24.0);
        QCOMPARE(layout.columns, 7);
        QCOMPARE(layout.tiles.size(), 26);
        // A-G, H-N, O-U, V-Z: 780 twips from tile to tile, 600 from row to row.
        for (int i = 0; i < 26; ++i)
            QCOMPARE(layout.tiles.at(i), twips(120 + 780 * (i % 7), 120 + 600 * (i / 7), 615, 495));
    }

    void everySetFitsInRowsOfItsOwn_data()
    {
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<qreal>("smallestFont"); // points

        QTest::newRow("digits") << QList<int>{10} << 24.0;
        QTest::newRow("letters_and_digits") << QList<int>{26, 10} << 24.0;
        QTest::newRow("24_letters") << QList<int>{24} << 24.0;
        QTest::newRow("33_letters") << QList<int>{33} << 24.0;
        QTest::newRow("35_letters") << QList<int>{35} << 24.0;
        QTest::newRow("33_letters_and_digits") << QList<int>{33, 10} << 20.0;
        QTest::newRow("35_letters_and_digits") << QList<int>{35, 10} << 20.0;
        QTest::newRow("44_letters_and_digits") << QList<int>{44, 10} << 18.0;
        QTest::newRow("two_alphabets_and_digits") << QList<int>{26, 24, 10} << 17.0;
        QTest::newRow("one_tile") << QList<int>{1} << 24.0;
        QTest::newRow("most_letter_tiles") << QList<int>{TileSet::MaxLetterTiles} << 17.8;
        QTest::newRow("most_letter_tiles_and_digits") << QList<int>{TileSet::MaxLetterTiles, 10} << 15.8;
    }

    void everySetFitsInRowsOfItsOwn()
    {
        QFETCH(QList<int>, groups);
        QFETCH(qreal, smallestFont);
        const TileLayout layout = TileLayout::forGroups(groups);
        const qsizetype count = std::accumulate(groups.cbegin(), groups.cend(), 0);
        QCOMPARE(layout.tiles.size(), count);
        QVERIFY2(layout.fontPoints >= smallestFont, qPrintable(QString::number(layout.fontPoints)));

        // The panel stays where the board has room: its place as designed or, grown
        // upwards, the free space above it.
        QVERIFY(TileArea.contains(layout.panel));
        QCOMPARE(layout.panel.left(), 16.0);
        QCOMPARE(layout.panel.bottom(), twips(240, 1320, 5535, 2655).bottom());
        QVERIFY(layout.panel.height() >= twips(240, 1320, 5535, 2655).height());
        const QRectF inside(QPointF(0, 0), layout.panel.size());
        QVERIFY(layout.panel.contains(layout.hintButton));
        const QRectF hint = layout.hintButton.translated(-layout.panel.topLeft());

        // Every tile in the panel, clear of the others and of the hint button, with the
        // proportions of the designed tile.
        for (qsizetype i = 0; i < count; ++i) {
            const QRectF tile = layout.tiles.at(i);
            QVERIFY2(inside.contains(tile), qPrintable(QString::number(i)));
            QVERIFY2(!tile.intersects(hint), qPrintable(QString::number(i)));
            QVERIFY(qAbs(tile.width() / tile.height() - 615.0 / 495.0) < 1e-9);
            QCOMPARE(tile.size(), layout.tiles.first().size());
            for (qsizetype j = i + 1; j < count; ++j)
                QVERIFY2(!tile.intersects(layout.tiles.at(j)), qPrintable(u"%1 %2"_s.arg(i).arg(j)));
        }

        // In reading order, and each group from the start of a row of its own.
        qsizetype first = 0;
        for (const int size : groups) {
            for (qsizetype i = first + 1; i < first + size; ++i) {
                const QRectF before = layout.tiles.at(i - 1);
                const QRectF tile = layout.tiles.at(i);
                QVERIFY(tile.top() > before.top() || (tile.top() == before.top() && tile.left() > before.left()));
            }
            QCOMPARE(layout.tiles.at(first).left(), layout.tiles.first().left());
            if (first > 0)
                QVERIFY(layout.tiles.at(first).top() > layout.tiles.at(first - 1).top());
            first += size;
        }
        // The hint button on the last row, right of its last tile.
        const QRectF last = layout.tiles.last();
        QVERIFY(hint.left() > last.right() || hint.top() > last.bottom());
    }
};

QTEST_GUILESS_MAIN(TestTileLayout)
#include "tst_tilelayout.moc"
