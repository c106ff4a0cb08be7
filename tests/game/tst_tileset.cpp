/*
 * Checks how TileSet::forWords picks the groups of tiles a word list is played with, and how the
 * set then maps indices, keys and words onto its tiles. Words of letters call for a letter group,
 * any digit in a playable word adds a digit group after it, and extra letters such as É, ß or İ
 * are placed right after their plain letter. Each test builds a fresh set from its words and reads
 * it only through symbol, indexOf, tileForKey, guesses, groups and description.
 */
#include "game/tileset.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString AtoZ = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
const QString Digits = u"0123456789"_s;

// Joins each tile's symbol in index order, so a whole set can be compared as one string.
QString symbolsOf(const TileSet &tiles)
{
    QString symbols;
    for (int i = 0; i < tiles.size(); ++i)
        symbols += tiles.symbol(i);
    return symbols;
}

} // namespace

// Which tiles a list is played with, and what they guess.
class TestTileSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listIsPlayedWithTheGroupsItsWordsCallFor_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("symbols");
        QTest::addColumn<QString>("description");

        // Words of letters only call for A to Z, described as "Letters".
        QTest::newRow("words") << QStringList{u"fig"_s, u"yew"_s} << AtoZ << u"Letters"_s;
        // Numbers, signs and fractions call only for the digit group; the minus, the slash and the
        // space get no tile.
        QTest::newRow("arithmetic_answers") << QStringList{u"12"_s, u"-3"_s, u"3 1/2"_s} << Digits << u"Digits"_s;
        QTest::newRow("words_and_numbers") << QStringList{u"fig"_s, u"1984"_s} << (AtoZ + Digits)
                                           << u"Letters and digits"_s;
        // One digit in any word is enough to add the digit group after the letters.
        QTest::newRow("one_word_with_a_digit") << QStringList{u"otter"_s, u"r2-d2"_s} << (AtoZ + Digits)
                                               << u"Letters and digits"_s;
        // An accented letter has a tile of its own, beside its plain letter.
        QTest::newRow("small_and_accented_letters")
            << QStringList{u"caf\u00e9"_s} << u"ABCDE\u00c9FGHIJKLMNOPQRSTUVWXYZ"_s << u"Letters"_s;
        // ß keeps its own small form as its tile, right after S, and "--" adds nothing.
        QTest::newRow("sharp_s_is_a_letter") << QStringList{u"\u00df"_s, u"--"_s}
                                             << u"ABCDEFGHIJKLMNOPQRS\u00dfTUVWXYZ"_s << u"Letters"_s;
        // The small i is the dotted İ only in a word that writes ı or İ: an English word
        // beside a Turkish one keeps its I, and a Turkish word's i calls for the İ tile.
        QTest::newRow("english_i_beside_a_turkish_word")
            << QStringList{u"kite"_s, u"\u0131l\u0131k"_s} << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s << u"Letters"_s;
        QTest::newRow("turkish_word_calls_for_the_dotted_capital")
            << QStringList{u"d\u0131\u015fi\u015fleri"_s} << u"ABCDEFGHI\u0130JKLMNOPQRS\u015eTUVWXYZ"_s << u"Letters"_s;
        // Nothing to guess anywhere: the usual board, not an empty one.
        QTest::newRow("nothing_to_guess") << QStringList{u"--"_s, u"?"_s, QString()} << AtoZ << u"Letters"_s;
        // An empty list gives the same A to Z board as a list with nothing to guess.
        QTest::newRow("no_words") << QStringList{} << AtoZ << u"Letters"_s;
        // A word the game never plays calls for no tiles.
        QTest::newRow("digits_only_in_a_word_too_long")
            << QStringList{u"fig"_s, u"123456789012345678901"_s} << AtoZ << u"Letters"_s;
        // Twenty characters is the longest word still counted; the row before shows twenty-one
        // dropped, digits and all.
        QTest::newRow("twenty_characters_still_count")
            << QStringList{u"fig"_s, u"12345678901234567890"_s} << (AtoZ + Digits) << u"Letters and digits"_s;
    }

    void listIsPlayedWithTheGroupsItsWordsCallFor()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, symbols);
        QFETCH(QString, description);
        const TileSet tiles = TileSet::forWords(words);
        QCOMPARE(symbolsOf(tiles), symbols);
        QCOMPARE(tiles.description(), description);
        // Groups keep their order, whatever order the words come in.
        std::reverse(words.begin(), words.end());
        // Reversing the words must give an equal set, so the groups come out in a fixed order
        // however the words arrive.
        QCOMPARE(TileSet::forWords(words), tiles);
    }

    void groupsStartWhereTheirSymbolsStart()
    {
        // "a1" gives letters then digits, so digit tiles are numbered after the 26 letters: '0' is
        // 26 and '9' is 35.
        const TileSet tiles = TileSet::forWords({u"a1"_s});
        QCOMPARE(tiles.groups().size(), 2);
        QCOMPARE(tiles.groups().at(0).symbols, AtoZ);
        QCOMPARE(tiles.groups().at(1).symbols, Digits);
        QCOMPARE(tiles.indexOf(u'A'), 0);
        QCOMPARE(tiles.indexOf(u'0'), 26);
        QCOMPARE(tiles.indexOf(u'9'), 35);
        // A sign has no tile, so indexOf returns -1.
        QCOMPARE(tiles.indexOf(u'-'), -1);
        QCOMPARE(tiles.indexOf(u'a'), -1); // cells are upper case
    }

    // A null QChar in the guessed column means the key must guess no tile at all.
    void keysGuessTheirTile_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QChar>("guessed"); // the symbol of the tile, or 0 for none

        const QStringList letters{u"fig"_s};
        const QStringList numbers{u"12"_s};
        const QStringList both{u"fig"_s, u"12"_s};
        QTest::newRow("capital") << letters << QChar(u'Z') << QChar(u'Z');
        // A small letter key guesses its capital's tile.
        QTest::newRow("small") << letters << QChar(u'a') << QChar(u'A');
        QTest::newRow("digit_on_a_letter_board") << letters << QChar(u'5') << QChar();
        QTest::newRow("digit") << numbers << QChar(u'5') << QChar(u'5');
        QTest::newRow("zero") << numbers << QChar(u'0') << QChar(u'0');
        QTest::newRow("letter_on_a_digit_board") << numbers << QChar(u'a') << QChar();
        QTest::newRow("both_letter") << both << QChar(u'q') << QChar(u'Q');
        QTest::newRow("both_digit") << both << QChar(u'9') << QChar(u'9');
        QTest::newRow("minus") << both << QChar(u'-') << QChar();
        QTest::newRow("slash") << both << QChar(u'/') << QChar();
        QTest::newRow("space") << both << QChar(u' ') << QChar();
        // '@' and '{' lie just outside A and z in character order, the edges of the letter keys.
        QTest::newRow("before_A") << both << QChar(u'@') << QChar();
        QTest::newRow("after_z") << both << QChar(u'{') << QChar();
        // é guesses nothing on a board that holds no É tile.
        QTest::newRow("accented_e") << both << QChar(u'\u00e9') << QChar();
        // A character with a digit's look but outside 0 to 9 guesses nothing either.
        QTest::newRow("superscript_two") << both << QChar(u'\u00b2') << QChar();
    }

    void keysGuessTheirTile()
    {
        QFETCH(QStringList, words);
        QFETCH(QChar, key);
        QFETCH(QChar, guessed);
        const TileSet tiles = TileSet::forWords(words);
        const int tile = tiles.tileForKey(key);
        // tileForKey returns -1 for no tile, checked here before symbol is read with it.
        if (guessed.isNull())
            QCOMPARE(tile, -1);
        else
            QCOMPARE(tiles.symbol(tile), guessed);
    }

    // guesses(word) is true when at least one character of the word has a tile in the set, and
    // false for an empty word or one of signs only.
    void wordHasSomethingToGuessOnlyOnItsTiles_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("guessed");

        QTest::newRow("letters") << QStringList{u"fig"_s} << u"fig"_s << true;
        QTest::newRow("number_on_its_digits") << QStringList{u"12"_s} << u"12"_s << true;
        QTest::newRow("fraction") << QStringList{u"3 1/2"_s} << u"3 1/2"_s << true;
        QTest::newRow("number_among_words") << QStringList{u"fig"_s, u"1984"_s} << u"1984"_s << true;
        QTest::newRow("number_on_a_letter_board") << QStringList{u"fig"_s} << u"1984"_s << false;
        QTest::newRow("sharp_s_on_a_to_z") << QStringList{u"fig"_s} << u"\u00df"_s << false;
        QTest::newRow("sharp_s_on_its_board") << QStringList{u"fig"_s, u"\u00df"_s} << u"\u00df"_s << true;
        // A set built from one Greek letter also holds π and ι, so any Greek word has something to
        // guess on it.
        QTest::newRow("greek") << QStringList{u"\u03c9"_s} << u"\u03c0\u03b9"_s << true;
        QTest::newRow("signs_only") << QStringList{u"fig"_s, u"7"_s} << u"-/"_s << false;
        QTest::newRow("empty") << QStringList{u"fig"_s} << QString() << false;
    }

    void wordHasSomethingToGuessOnlyOnItsTiles()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, word);
        QFETCH(bool, guessed);
        QCOMPARE(TileSet::forWords(words).guesses(word), guessed);
    }
};

QTEST_GUILESS_MAIN(TestTileSet)
#include "tst_tileset.moc"
