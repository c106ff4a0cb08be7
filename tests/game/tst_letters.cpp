/*
 * Tests how single characters map to letter tiles and how each board of tiles is built from a word
 * list. Letters::tileLetter gives the tile that guesses a character, and Letters::shown gives how
 * a found character is drawn; both run under several Folding settings. TileSet::forWords builds a
 * board, and the tests check its tile order, its grouping by script, its description, its cap at
 * MaxLetterTiles and its key lookup through tileForKey. Each _data slot fills a QTest table, and
 * the slot of the same name without _data runs once per row, using QFETCH to read the columns.
 */
#include "game/letters.h"
#include "game/tileset.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Letters::Folding;

// The rows show what each member does: the first member set folds accents into the base letter,
// the second gives i and ı their Turkish capitals, and the third is left empty here.
const Folding Plain{true, false, {}};
const Folding Turkish{false, true, {}};

// Concatenates each tile's symbol in index order, so a whole board can be compared with one
// expected string; an empty set gives an empty string.
QString symbolsOf(const TileSet &tiles)
{
    QString symbols;
    for (int i = 0; i < tiles.size(); ++i)
        symbols += tiles.symbol(i);
    return symbols;
}

} // namespace

// Registers Folding as a metatype so that QTest::addColumn<Folding> and QFETCH can store and read
// it in the data table; without this the test does not compile.
Q_DECLARE_METATYPE(Letters::Folding)

// Letters of every alphabet: what a character is guessed with, how it shows, the order
// of the tiles and the board a list of any script is played on.
class TestLetters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A null QChar in the tile column means the character has no tile, as with digits, signs,
    // space and the code point above 16 bits, which one QChar cannot hold.
    void characterIsGuessedWithItsTileLetter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<Folding>("folding");
        QTest::addColumn<QChar>("tile"); // null: no letter, shown from the start

        QTest::newRow("small_latin") << u"q"_s << Folding{} << QChar(u'Q');
        QTest::newRow("capital_latin") << u"Q"_s << Folding{} << QChar(u'Q');
        QTest::newRow("accented_is_its_own_letter") << u"\u00e9"_s << Folding{} << QChar(u'\u00c9');
        // An e followed by a combining acute expects the precomposed É, so the two spellings of é
        // share one tile.
        QTest::newRow("combining_accent_is_the_precomposed_letter") << u"e\u0301"_s << Folding{} << QChar(u'\u00c9');
        QTest::newRow("accented_as_plain") << u"\u00ea"_s << Plain << QChar(u'E');
        QTest::newRow("combining_accent_as_plain") << u"e\u0301"_s << Plain << QChar(u'E');
        QTest::newRow("polish_ogonek_as_plain") << u"\u0105"_s << Plain << QChar(u'A');
        // Not decomposable: letters of their own even when accents are plain.
        QTest::newRow("l_with_stroke_stays") << u"\u0142"_s << Plain << QChar(u'\u0141');
        QTest::newRow("o_with_stroke_stays") << u"\u00f8"_s << Plain << QChar(u'\u00d8');
        // ß is one letter: its capital "SS" would be two.
        QTest::newRow("sharp_s") << u"\u00df"_s << Folding{} << QChar(u'\u00df');
        // The capital ẞ maps back to ß, so both case forms are guessed with the same tile.
        QTest::newRow("capital_sharp_s") << u"\u1e9e"_s << Folding{} << QChar(u'\u00df');
        QTest::newRow("sharp_s_as_plain") << u"\u00df"_s << Plain << QChar(u'\u00df');
        QTest::newRow("greek_small") << u"\u03bb"_s << Folding{} << QChar(u'\u039b');
        QTest::newRow("greek_final_sigma") << u"\u03c2"_s << Folding{} << QChar(u'\u03a3');
        QTest::newRow("greek_sigma") << u"\u03c3"_s << Folding{} << QChar(u'\u03a3');
        QTest::newRow("greek_tonos_kept") << u"\u03ac"_s << Folding{} << QChar(u'\u0386');
        QTest::newRow("greek_tonos_as_plain") << u"\u03ac"_s << Plain << QChar(u'\u0391');
        // ΐ carries both dialytika and tonos, and its expected tile is Ϊ, which keeps the
        // dialytika and drops the tonos; under Plain both marks go and the tile is Ι.
        QTest::newRow("greek_capital_of_two_marks") << u"\u0390"_s << Folding{} << QChar(u'\u03aa');
        QTest::newRow("greek_dialytika_tonos_as_plain") << u"\u0390"_s << Plain << QChar(u'\u0399');
        QTest::newRow("cyrillic_small") << u"\u0436"_s << Folding{} << QChar(u'\u0416');
        QTest::newRow("cyrillic_yo") << u"\u0451"_s << Folding{} << QChar(u'\u0401');
        QTest::newRow("cyrillic_yo_as_plain") << u"\u0451"_s << Plain << QChar(u'\u0415');
        QTest::newRow("cyrillic_short_i_stays") << u"\u0439"_s << Plain << QChar(u'\u0419');
        QTest::newRow("i_is_the_small_I") << u"i"_s << Folding{} << QChar(u'I');
        QTest::newRow("turkish_i_is_the_small_dotted_I") << u"i"_s << Turkish << QChar(u'\u0130');
        QTest::newRow("turkish_dotless_i") << u"\u0131"_s << Turkish << QChar(u'I');
        QTest::newRow("turkish_capital_I") << u"I"_s << Turkish << QChar(u'I');
        // Plain accents are on here, yet İ stays İ: the dot is not stripped the way an accent is.
        QTest::newRow("turkish_dot_is_no_accent") << u"\u0130"_s << Folding{true, true, {}} << QChar(u'\u0130');
        QTest::newRow("digit") << u"7"_s << Folding{} << QChar();
        QTest::newRow("hyphen") << u"-"_s << Folding{} << QChar();
        QTest::newRow("space") << u" "_s << Folding{} << QChar();
        QTest::newRow("beyond_16_bits") << u"\U0001D400"_s << Folding{} << QChar();
    }

    // The character is passed as a QString because one character can be a base letter followed by
    // a combining mark.
    void characterIsGuessedWithItsTileLetter()
    {
        QFETCH(QString, character);
        QFETCH(Folding, folding);
        QFETCH(QChar, tile);
        QCOMPARE(Letters::tileLetter(character, folding), tile);
    }

    // Letters::shown keeps what the tile letter drops: accents under plain folding, the final
    // sigma and ß all show as written.
    void foundCharacterShowsAsTheWordHasIt_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<Folding>("folding");
        QTest::addColumn<QString>("shown");

        QTest::newRow("small") << u"a"_s << Folding{} << u"A"_s;
        QTest::newRow("accent_kept_when_plain") << u"\u00e8"_s << Plain << u"\u00c8"_s;
        // A combining sequence stays decomposed: only the base is upper-cased, so e plus U+0301
        // shows as E plus U+0301.
        QTest::newRow("combining_accent_kept") << u"e\u0301"_s << Plain << u"E\u0301"_s;
        QTest::newRow("sharp_s_is_not_SS") << u"\u00df"_s << Folding{} << u"\u00df"_s;
        QTest::newRow("final_sigma_stays_final") << u"\u03c2"_s << Folding{} << u"\u03c2"_s;
        QTest::newRow("greek_tonos_kept") << u"\u03ad"_s << Plain << u"\u0388"_s;
        QTest::newRow("turkish_i") << u"i"_s << Turkish << u"\u0130"_s;
        QTest::newRow("turkish_dotless_i") << u"\u0131"_s << Turkish << u"I"_s;
        QTest::newRow("punctuation") << u"'"_s << Folding{} << u"'"_s;
    }

    void foundCharacterShowsAsTheWordHasIt()
    {
        QFETCH(QString, character);
        QFETCH(Folding, folding);
        QFETCH(QString, shown);
        QCOMPARE(Letters::shown(character, folding), shown);
    }

    void listIsPlayedWithTheLettersOfItsAlphabet_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("plainAccents");
        QTest::addColumn<QString>("tiles");

        // A list that uses only plain A to Z gives exactly these 26 tiles, including letters no
        // word uses.
        const QString latin = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
        QTest::newRow("a_to_z_unchanged") << QStringList{u"fig"_s, u"Yew"_s} << false << latin;
        // Each accented capital is placed right after its base letter, so Ą follows A and Ż comes
        // last, after Ź.
        QTest::newRow("polish") << QStringList{u"\u017c\u00f3\u0142w"_s, u"g\u0119\u015b"_s, u"\u0107ma"_s,
                                              u"\u017ar\u00f3d\u0142o"_s, u"ko\u0144"_s, u"\u0105"_s}
                                << false << u"A\u0104BC\u0106DE\u0118FGHIJKL\u0141MN\u0143O\u00d3PQRS\u015aTUVWXYZ\u0179\u017b"_s;
        QTest::newRow("german") << QStringList{u"Stra\u00dfe"_s, u"B\u00e4r"_s, u"\u00d6l"_s}
                                << false << u"A\u00c4BCDEFGHIJKLMNO\u00d6PQRS\u00dfTUVWXYZ"_s;
        // With plain accents, Ä and Ö fold into A and O, but ß still gets its own tile because it
        // has no plain base to fold into.
        QTest::newRow("german_plain") << QStringList{u"Stra\u00dfe"_s, u"B\u00e4r"_s, u"\u00d6l"_s}
                                      << true << u"ABCDEFGHIJKLMNOPQRS\u00dfTUVWXYZ"_s;
        QTest::newRow("french_plain_is_a_to_z") << QStringList{u"\u00e9t\u00e9"_s, u"for\u00eat"_s, u"p\u00e8re"_s}
                                                << true << latin;
        QTest::newRow("french_one_tile_each")
            << QStringList{u"\u00e9t\u00e9"_s, u"for\u00eat"_s, u"p\u00e8re"_s} << false
            << u"ABCDE\u00c8\u00c9\u00caFGHIJKLMNOPQRSTUVWXYZ"_s;
        // Every Greek letter, whether a word uses it or not; tonos letters beside theirs.
        QTest::newRow("greek") << QStringList{u"\u03b3\u03ac\u03c4\u03b1"_s, u"\u03bb\u03cc\u03b3\u03bf\u03c2"_s}
                               << false
                               << u"\u0391\u0386\u0392\u0393\u0394\u0395\u0396\u0397\u0398\u0399\u039a\u039b\u039c"
                                  u"\u039d\u039e\u039f\u038c\u03a0\u03a1\u03a3\u03a4\u03a5\u03a6\u03a7\u03a8\u03a9"_s;
        // A Greek board holds all 24 capitals whatever the words use; without plain accents, Ά and
        // Ό also sit right after Α and Ο.
        QTest::newRow("greek_plain") << QStringList{u"\u03b3\u03ac\u03c4\u03b1"_s, u"\u03bb\u03cc\u03b3\u03bf\u03c2"_s}
                                     << true
                                     << u"\u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398\u0399\u039a\u039b\u039c"
                                        u"\u039d\u039e\u039f\u03a0\u03a1\u03a3\u03a4\u03a5\u03a6\u03a7\u03a8\u03a9"_s;
        QTest::newRow("russian") << QStringList{u"\u043a\u043e\u0442"_s, u"\u0451\u0436"_s}
                                 << false
                                 << u"\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419\u041a\u041b"
                                    u"\u041c\u041d\u041e\u041f\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428"
                                    u"\u0429\u042a\u042b\u042c\u042d\u042e\u042f"_s;
        // Ukrainian letters each beside the letter they are taught with.
        QTest::newRow("ukrainian_beside_russian") << QStringList{u"\u0491\u0456\u0457\u0454"_s} << false
            << u"\u0410\u0411\u0412\u0413\u0490\u0414\u0415\u0401\u0404\u0416\u0417\u0418\u0406\u0407\u0419\u041a"
               u"\u041b\u041c\u041d\u041e\u041f\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042a"
               u"\u042b\u042c\u042d\u042e\u042f"_s;
        // The i of a word without ı or İ is the small I: the dotted İ is the Turkish
        // words' own, and a list of no language plays it only where a word calls for it.
        QTest::newRow("turkish_i_only_in_turkish_words") << QStringList{u"\u0131s\u0131"_s, u"ni\u015f"_s} << false
                                 << u"ABCDEFGHIJKLMNOPQRS\u015eTUVWXYZ"_s;
        QTest::newRow("turkish_word_with_i") << QStringList{u"\u0131\u015f\u0131k"_s, u"bir"_s, u"\u0130zmir"_s}
                                             << false << u"ABCDEFGHI\u0130JKLMNOPQRS\u015eTUVWXYZ"_s;
        // No base alphabet: the letters used, in the order of their codes.
        QTest::newRow("armenian") << QStringList{u"\u0570\u0561\u0575"_s} << false << u"\u0531\u0540\u0545"_s;
    }

    // A single-script list always gives one group, and its description is simply Letters.
    void listIsPlayedWithTheLettersOfItsAlphabet()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, plainAccents);
        QFETCH(QString, tiles);
        const TileSet set = TileSet::forWords(words, plainAccents);
        QCOMPARE(symbolsOf(set), tiles);
        QCOMPARE(set.groups().size(), 1);
        QCOMPARE(set.description(), u"Letters"_s);
    }

    // A list mixing Latin é and Greek ω gives one row per script, Latin first, and the description
    // names both scripts.
    void lookAlikeScriptsHaveARowEach()
    {
        const TileSet set = TileSet::forWords({u"\u00e9"_s, u"\u03c9"_s});
        QCOMPARE(set.groups().size(), 2);
        QCOMPARE(set.groups().at(0).symbols, u"ABCDE\u00c9FGHIJKLMNOPQRSTUVWXYZ"_s);
        QCOMPARE(set.groups().at(1).symbols, u"\u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398\u0399\u039a\u039b\u039c"
                                             u"\u039d\u039e\u039f\u03a0\u03a1\u03a3\u03a4\u03a5\u03a6\u03a7\u03a8\u03a9"_s);
        QCOMPARE(set.description(), u"Latin letters and Greek letters"_s);
    }

    // The Greek word πι brings in the 24 Greek capitals, and the word 3 adds a second row holding
    // all ten digits.
    void digitsKeepTheirOwnRowBesideAnyAlphabet()
    {
        const TileSet tiles = TileSet::forWords({u"\u03c0\u03b9"_s, u"3"_s});
        QCOMPARE(tiles.groups().size(), 2);
        QCOMPARE(tiles.groups().at(0).symbols.size(), 24);
        QCOMPARE(tiles.groups().at(1).symbols, u"0123456789"_s);
    }

    // Past the most tiles a board holds, letters no word uses give way first, then the
    // last letters in order, which are then shown in the word from the start.
    void boardNeverHoldsMoreThanItsMostLetterTiles()
    {
        // 47 accented letters and Z: with the other 25 of A to Z, 73 letters.
        QString accented;
        // The code range 0xE0 to 0x11F holds 31 lower-case letters in Latin-1 (÷ is not a letter)
        // and 16 in the next block, where capitals and small letters alternate: 47 in all.
        for (char16_t c = 0xE0; c < 0x120; ++c) {
            if (QChar(c).isLetter() && QChar(c).isLower())
                accented += QChar(c);
        }
        QCOMPARE(accented.size(), 47);
        QStringList words;
        // Splits the letters into words of at most ten: four words of 10 and one of 7.
        for (qsizetype i = 0; i < accented.size(); i += 10)
            words << accented.mid(i, 10);
        words << u"z"_s;
        const TileSet tiles = TileSet::forWords(words);
        // Unused letters leave from the end of the order first, so Q is gone while P, the accented
        // letters and the used Z stay.
        QCOMPARE(tiles.size(), TileSet::MaxLetterTiles);
        QVERIFY(tiles.contains(u'Z')); // used
        QVERIFY(!tiles.contains(u'Q')); // unused, and among the last: gave way
        QVERIFY(tiles.contains(u'P'));
        QVERIFY(tiles.contains(u'\u00c0'));
        QVERIFY(tiles.contains(u'\u011e'));

        // More letters used than tiles: the last in order have none.
        words << u"\u0142\u0144\u0148\u0151\u0153\u0155\u0159\u015b\u015d\u015f"_s
              << u"\u0161\u0163\u0165\u0167\u0169\u016b\u016d\u016f\u0171\u0173"_s;
        // Twenty more used accented letters push the used letters alone past the cap, so Z, last
        // in order, loses its tile.
        const TileSet full = TileSet::forWords(words);
        QCOMPARE(full.size(), TileSet::MaxLetterTiles);
        QVERIFY(full.contains(u'\u00c0'));
        QVERIFY(!full.contains(u'Z'));
        // cellOf gives the character shown in place of a letter that has no tile.
        QCOMPARE(full.cellOf(u"z"), QChar(u'Z')); // shown from the start
    }

    void keyOfAnyLayoutGuessesItsLetter_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("plainAccents");
        QTest::addColumn<QChar>("key");
        // A null guessed value means tileForKey must return -1.
        QTest::addColumn<QChar>("guessed"); // the symbol of the tile, or 0 for none

        const QStringList greek{u"\u03bb\u03cc\u03b3\u03bf\u03c2"_s};
        QTest::newRow("greek_small") << greek << false << QChar(u'\u03bb') << QChar(u'\u039b');
        QTest::newRow("greek_final_sigma") << greek << false << QChar(u'\u03c2') << QChar(u'\u03a3');
        QTest::newRow("greek_capital_unused") << greek << false << QChar(u'\u03a8') << QChar(u'\u03a8');
        // A Latin key on a board built only from Greek letters finds no tile.
        QTest::newRow("latin_on_a_greek_board") << greek << false << QChar(u'a') << QChar();
        QTest::newRow("accented_key_on_a_plain_board")
            << QStringList{u"caf\u00e9"_s} << true << QChar(u'\u00e9') << QChar(u'E');
        QTest::newRow("accented_key") << QStringList{u"caf\u00e9"_s} << false << QChar(u'\u00e9') << QChar(u'\u00c9');
        // A plain e key finds the E tile, not É, even though the board also has É.
        QTest::newRow("plain_key_is_not_the_accented_letter")
            << QStringList{u"\u00e9"_s} << false << QChar(u'e') << QChar(u'E');
        QTest::newRow("sharp_s") << QStringList{u"stra\u00dfe"_s} << false << QChar(u'\u00df') << QChar(u'\u00df');
        QTest::newRow("i_outside_turkish_words") << QStringList{u"\u0131s\u0131"_s, u"bir"_s} << false << QChar(u'i')
                                   << QChar(u'I');
        QTest::newRow("turkish_capital_I") << QStringList{u"\u0131s\u0131"_s, u"bir"_s} << false << QChar(u'I')
                                           << QChar(u'I');
        QTest::newRow("english_i") << QStringList{u"fig"_s} << false << QChar(u'i') << QChar(u'I');
    }

    void keyOfAnyLayoutGuessesItsLetter()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, plainAccents);
        QFETCH(QChar, key);
        QFETCH(QChar, guessed);
        const TileSet tiles = TileSet::forWords(words, plainAccents);
        // tileForKey returns a tile index, or -1 when no tile matches; symbol turns that index
        // back into the tile's character.
        const int tile = tiles.tileForKey(key);
        if (guessed.isNull())
            QCOMPARE(tile, -1);
        else
            QCOMPARE(tiles.symbol(tile), guessed);
    }
};

QTEST_GUILESS_MAIN(TestLetters)
#include "tst_letters.moc"
