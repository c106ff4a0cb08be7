#include "game/gamerules.h"
#include "languages/language.h"

#include <QTest>

using namespace Qt::StringLiterals;
using GameRules::Slot;

namespace {

// Slots as a compact picture: '_' a letter to guess, ' ' a gap (hidden slot), '.' an
// unused slot, any other character shown as it is.
QString picture(const QList<Slot> &slots)
{
    QString text;
    for (const Slot &slot : slots) {
        if (!slot.visible)
            text += slot.caption == u"   "_s ? u'.' : u' ';
        else
            text += slot.caption == u"   "_s ? QString(u'_') : slot.caption;
    }
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

class TestGameRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordIsLaidOutWithOnlyItsTilesSymbolsHidden_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("slots");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("lettersShown");
        QTest::addColumn<QStringList>("list"); // the words that set the tiles; the word alone when empty

        QTest::newRow("plain_word") << u"hello"_s << u"_____"_s << u"HELLO"_s << 0 << QStringList{};
        QTest::newRow("two_words_leave_a_gap") << u"ice cream"_s << u"___ _____"_s << u"ICE CREAM"_s << 1 << QStringList{};
        QTest::newRow("hyphen_shown") << u"t-rex"_s << u"_-___"_s << u"T-REX"_s << 1 << QStringList{};
        // On a board of letters, a number has nothing to guess.
        QTest::newRow("digits_shown_among_words") << u"24"_s << u"24"_s << u"24"_s << 2
                                                  << QStringList{u"fig"_s, u"yew"_s};
        // A list of numbers is played with digit tiles: the answer is hidden, signs are not.
        QTest::newRow("number_hidden") << u"24"_s << u"__"_s << u"24"_s << 0 << QStringList{};
        QTest::newRow("negative_number") << u"-13"_s << u"-__"_s << u"-13"_s << 1 << QStringList{};
        QTest::newRow("fraction") << u"3 1/2"_s << u"_ _/_"_s << u"3 1/2"_s << 2 << QStringList{};
        QTest::newRow("digit_in_a_word_of_a_mixed_list") << u"r2-d2"_s << u"__-__"_s << u"R2-D2"_s << 1
                                                         << QStringList{u"otter"_s, u"r2-d2"_s};
        QTest::newRow("apostrophe_shown") << u"o'clock"_s << u"_'_____"_s << u"O'CLOCK"_s << 1 << QStringList{};
        // é upper-cases to É, which lies outside A to Z: shown from the start.
        QTest::newRow("accented_letter_guessed") << u"caf\u00e9"_s << u"____"_s << u"CAF\u00c9"_s << 0 << QStringList{};
        // A letter the list's board has no tile for is shown.
        QTest::newRow("accented_letter_off_the_board")
            << u"caf\u00e9"_s << u"___\u00c9"_s << u"CAF\u00c9"_s << 1 << QStringList{u"cafe"_s};
        // ß has a two-letter capital; it stays one letter, one slot.
        QTest::newRow("sharp_s_stays_one_slot") << u"Stra\u00dfe"_s << u"______"_s << u"STRA\u00dfE"_s << 0 << QStringList{};
        QTest::newRow("combining_accent_one_slot") << u"cafe\u0301!"_s << u"____!"_s << u"CAF\u00c9!"_s << 1 << QStringList{};
        QTest::newRow("greek_final_sigma") << u"\u03bb\u03cc\u03b3\u03bf\u03c2"_s << u"_____"_s
                                           << u"\u039b\u038c\u0393\u039f\u03a3"_s << 0 << QStringList{};
        QTest::newRow("mixed_case") << u"McDonald"_s << u"________"_s << u"MCDONALD"_s << 0 << QStringList{};
        QTest::newRow("empty_word") << QString() << QString() << QString() << 0 << QStringList{};
        QTest::newRow("twenty_characters_fill_every_slot")
            << u"abcdefghij-lmnopqrst"_s << u"__________-_________"_s << u"ABCDEFGHIJ-LMNOPQRST"_s << 1 << QStringList{};
    }

    void wordIsLaidOutWithOnlyItsTilesSymbolsHidden()
    {
        QFETCH(QString, word);
        QFETCH(QString, slots);
        QFETCH(QString, letters);
        QFETCH(int, lettersShown);
        QFETCH(QStringList, list);

        const GameRules::WordLayout layout = GameRules::layOutWord(word, TileSet::forWords(list.isEmpty() ? QStringList{word} : list));
        QCOMPARE(layout.slots.size(), GameRules::SlotCount);
        QCOMPARE(picture(layout.slots), slots);
        QCOMPARE(layout.letters, letters);
        QCOMPARE(layout.lettersShown, lettersShown);
    }

    void foundSlotShowsTheLetterAsTheWordWritesIt_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("plainAccents");
        QTest::addColumn<QString>("found"); // the slots' captions once found, joined by '|'
        QTest::addColumn<QString>("language"); // the list's language; none when empty
        QTest::addColumn<QString>("letters"); // the tiles that find the slots

        QTest::newRow("sharp_s") << u"Stra\u00dfe"_s << false << u"S|T|R|A|\u00df|E"_s << QString() << u"STRA\u00dfE"_s;
        QTest::newRow("final_sigma") << u"\u03bb\u03cc\u03b3\u03bf\u03c2"_s << false
                                     << u"\u039b|\u038c|\u0393|\u039f|\u03c2"_s << QString()
                                     << u"\u039b\u038c\u0393\u039f\u03a3"_s;
        QTest::newRow("accents_kept_when_plain") << u"p\u00e8re"_s << true << u"P|\u00c8|R|E"_s << QString() << u"PERE"_s;
        // Greek capitals drop the tonos, and the ι it told apart from the α takes a
        // dialytika, found all the same by Ι.
        QTest::newRow("greek_dialytika_where_the_tonos_went") << u"\u03c4\u03c3\u03ac\u03b9"_s << false
                                                              << u"\u03a4|\u03a3|\u0391|\u03aa"_s << u"el"_s
                                                              << u"\u03a4\u03a3\u0391\u0399"_s;
        QTest::newRow("greek_diphthong_stays_one_sound") << u"\u03b1\u03cd\u03c1\u03b9\u03bf"_s << false
                                                         << u"\u0391|\u03a5|\u03a1|\u0399|\u039f"_s << u"el"_s
                                                         << u"\u0391\u03a5\u03a1\u0399\u039f"_s;
        QTest::newRow("greek_written_dialytika_found_by_iota") << u"\u03c0\u03c1\u03bf\u03ca\u03cc\u03bd"_s << false
                                                               << u"\u03a0|\u03a1|\u039f|\u03aa|\u039f|\u039d"_s << u"el"_s
                                                               << u"\u03a0\u03a1\u039f\u0399\u039f\u039d"_s;
        // Romanian Ş with a cedilla and Ș with the comma below: one tile, each shown as written.
        QTest::newRow("romanian_cedilla") << u"\u015farpe"_s << false << u"\u015e|A|R|P|E"_s << u"ro"_s
                                          << u"\u0218ARPE"_s;
        QTest::newRow("romanian_comma_below") << u"\u0219coal\u0103"_s << false << u"\u0218|C|O|A|L|\u0102"_s << u"ro"_s
                                              << u"\u0218COAL\u0102"_s;
        QTest::newRow("romanian_t_cedilla") << u"\u0163ar\u0103"_s << false << u"\u0162|A|R|\u0102"_s << u"ro"_s
                                            << u"\u021aAR\u0102"_s;
    }

    void foundSlotShowsTheLetterAsTheWordWritesIt()
    {
        QFETCH(QString, word);
        QFETCH(bool, plainAccents);
        QFETCH(QString, found);
        QFETCH(QString, language);
        QFETCH(QString, letters);
        const TileSet tiles = TileSet::forWords({word}, plainAccents, Language::fromCode(language));
        const GameRules::WordLayout layout = GameRules::layOutWord(word, tiles);
        QCOMPARE(layout.found.join(u'|'), found);
        QCOMPARE(layout.letters, letters);
        QCOMPARE(layout.lettersShown, 0);
    }

    // A letter written two ways has one tile, which finds it either way: a Romanian board
    // has Ș and Ț whether the words have them with a cedilla or a comma below, and no other.
    void aLetterWrittenTwoWaysHasOneTile()
    {
        const QStringList words{u"\u015farpe"_s, u"\u0219coal\u0103"_s, u"\u0163ar\u0103"_s, u"cu\u021bit"_s};
        const TileSet tiles = TileSet::forWords(words, false, Language::fromCode(u"ro"));
        QCOMPARE(tiles.size(), 31);
        for (const QChar letter : {u'\u0218', u'\u021a'})
            QVERIFY(tiles.contains(letter));
        for (const QChar spelling : {u'\u015e', u'\u0162'})
            QVERIFY(!tiles.contains(spelling));
        QCOMPARE(tiles.symbol(tiles.tileForKey(u'\u015f')), QChar(u'\u0218'));
        QCOMPARE(tiles.symbol(tiles.tileForKey(u'\u0219')), QChar(u'\u0218'));
    }

    void spokenWordReadsTheSlotsAsShown_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("wordLength");
        QTest::addColumn<QString>("spoken");

        QTest::newRow("nothing_found") << u"hello"_s << QString() << 5 << u"_ _ _ _ _"_s;
        QTest::newRow("found_letter_everywhere") << u"hello"_s << u"L"_s << 5 << u"_ _ L L _"_s;
        QTest::newRow("words_apart_by_a_wider_gap") << u"ice cream"_s << QString() << 9 << u"_ _ _   _ _ _ _ _"_s;
        QTest::newRow("shown_from_the_start") << u"o'clock"_s << u"O"_s << 7 << u"O ' _ _ O _ _"_s;
        QTest::newRow("empty_word") << QString() << QString() << 0 << QString();
        // A cleared board hides every slot but leaves the last word's length.
        QTest::newRow("cleared_board") << QString() << QString() << 5 << QString();
        QTest::newRow("length_beyond_the_slots") << u"abcdefghij-lmnopqrst"_s << QString() << 21
                                                 << u"_ _ _ _ _ _ _ _ _ _ - _ _ _ _ _ _ _ _ _"_s;
    }

    void spokenWordReadsTheSlotsAsShown()
    {
        QFETCH(QString, word);
        QFETCH(QString, found);
        QFETCH(int, wordLength);
        QFETCH(QString, spoken);

        GameRules::WordLayout layout = GameRules::layOutWord(word, TileSet::letters());
        for (qsizetype j = 0; j < layout.letters.size(); ++j) {
            if (found.contains(layout.letters.at(j)))
                layout.slots[j].caption = QString(layout.letters.at(j));
        }
        QCOMPARE(GameRules::spokenWord(layout.slots, wordLength), spoken);
    }

    void gapSlotIsHiddenWithASpaceCaption()
    {
        const GameRules::WordLayout layout = GameRules::layOutWord(u"ice cream"_s, TileSet::letters());
        QCOMPARE(layout.slots.at(3), (Slot{u" "_s, false}));
        QCOMPARE(layout.slots.at(9), (Slot{u"   "_s, false}));
    }

    void hintBlanksTheWordOut_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("hint");

        QTest::newRow("every_occurrence")
            << u"fig"_s << u"A fig is a small sweet fruit; figs grow on trees."_s
            << u"A ___ is a small sweet fruit; ___s grow on trees."_s;
        QTest::newRow("case_differs") << u"Apple"_s << u"An apple a day"_s << u"An _____ a day"_s;
        QTest::newRow("word_absent") << u"pear"_s << u"A green fruit."_s << u"A green fruit."_s;
        QTest::newRow("no_definition") << u"pear"_s << QString() << u"No hint in database for this word."_s;
        QTest::newRow("word_with_space") << u"ice cream"_s << u"Ice cream is cold."_s << u"_________ is cold."_s;
        QTest::newRow("overlapping") << u"aa"_s << u"aaa"_s << u"__a"_s;
        // Searching goes on from the blanked place, so an occurrence that starts inside
        // the blanks (possible only for a word that starts with an underscore) is found.
        QTest::newRow("word_starting_with_underscore") << u"_a"_s << u"_aa"_s << u"___"_s;
        // These would never stop being found; the text is left as blanking would leave it.
        QTest::newRow("empty_word_ends") << QString() << u"A hint."_s << u"A hint."_s;
        QTest::newRow("underscores_word_ends") << u"__"_s << u"a __ b ___"_s << u"a __ b ___"_s;
        // A number is blanked where it stands alone, not inside another number: the
        // problem stays readable.
        QTest::newRow("number_inside_numbers") << u"1"_s << u"11 - 10"_s << u"11 - 10"_s;
        QTest::newRow("number_alone_and_inside") << u"2"_s << u"12 \u00f7 6 = 2"_s << u"12 \u00f7 6 = _"_s;
        QTest::newRow("number_at_both_ends") << u"12"_s << u"12 x 1, not 120 or 312"_s << u"__ x 1, not 120 or 312"_s;
        QTest::newRow("fraction_answer") << u"1/2"_s << u"1 \u00f7 2, or 1/2"_s << u"1 \u00f7 2, or ___"_s;
        QTest::newRow("negative_answer") << u"-3"_s << u"2 - 5 is -3, not -35"_s << u"2 - 5 is __, not -35"_s;
        // A word of letters is blanked wherever it occurs, as before.
        QTest::newRow("letters_inside_a_word") << u"fig"_s << u"figs"_s << u"___s"_s;
    }

    void hintBlanksTheWordOut()
    {
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QFETCH(QString, hint);
        QCOMPARE(GameRules::hintText(word, definition), hint);
    }

    void numberIsAskedByItsProblem_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("question");

        QTest::newRow("whole_number") << u"72"_s << u"9 x 8"_s << true << u"9 x 8"_s;
        QTest::newRow("negative") << u"-3"_s << u"2 - 5"_s << true << u"2 - 5"_s;
        QTest::newRow("minus_sign") << u"\u22123"_s << u"2 - 5"_s << true << u"2 - 5"_s;
        QTest::newRow("fraction") << u"3 1/2"_s << u"7 \u00f7 2"_s << true << u"7 \u00f7 2"_s;
        QTest::newRow("decimal") << u"0.5"_s << u"1 \u00f7 2"_s << true << u"1 \u00f7 2"_s;
        QTest::newRow("thousands") << u"1,000"_s << u"10 x 100"_s << true << u"10 x 100"_s;
        // The problem's own numbers are the question: the answer is never blanked out of it.
        QTest::newRow("answer_in_the_problem") << u"5"_s << u"5 x 1"_s << true << u"5 x 1"_s;
        QTest::newRow("no_problem") << u"5"_s << QString() << true << QString();
        // Words keep their definition as the hint.
        QTest::newRow("word") << u"fig"_s << u"A fruit."_s << false << QString();
        QTest::newRow("word_with_a_digit") << u"4x4"_s << u"A car."_s << false << QString();
        QTest::newRow("signs_only") << u"-"_s << u"A dash."_s << false << QString();
        QTest::newRow("empty") << QString() << u"Nothing."_s << false << QString();
    }

    // A number's definition is asked from the start; a word's stays the hint.
    void numberIsAskedByItsProblem()
    {
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QFETCH(bool, number);
        QFETCH(QString, question);
        QCOMPARE(GameRules::isNumber(word), number);
        QCOMPARE(GameRules::questionFor(word, definition), question);
    }

    void thresholdAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("threshold"); // -1: no change

        QTest::newRow("in_range") << u"4"_s << 4;
        QTest::newRow("blanks_around") << u"  3 "_s << 3;
        QTest::newRow("nine") << u"9"_s << 9;
        QTest::newRow("above_nine") << u"12"_s << 10;
        QTest::newRow("ten") << u"10"_s << 10;
        QTest::newRow("zero") << u"0"_s << 0;
        QTest::newRow("negative") << u"-3"_s << 0;
        QTest::newRow("half_to_even_down") << u"2.5"_s << 2;
        QTest::newRow("half_to_even_up") << u"3.5"_s << 4;
        QTest::newRow("nine_and_a_half_is_ten") << u"9.5"_s << 10;
        QTest::newRow("a_half_is_zero") << u"0.5"_s << 0;
        QTest::newRow("just_above_a_half") << u"0.51"_s << 1;
        QTest::newRow("beyond_16_bits") << u"40000"_s << 10;
        QTest::newRow("far_below_16_bits") << u"-40000"_s << 0;
        QTest::newRow("too_long_to_convert") << QString(400, u'9') << 10;
        QTest::newRow("too_long_negative") << (u"-"_s + QString(400, u'9')) << 0;
        QTest::newRow("tiny_fraction") << (u"0."_s + QString(400, u'0') + u"1"_s) << 0;
        QTest::newRow("letters") << u"three"_s << -1;
        QTest::newRow("empty_cancelled") << QString() << -1;
        QTest::newRow("number_with_letters") << u"3x"_s << -1;
    }

    void thresholdAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, threshold);
        const std::optional<qint16> result = GameRules::thresholdFromAnswer(answer);
        if (threshold < 0)
            QVERIFY(!result);
        else
            QCOMPARE(result.value_or(-1), threshold);
    }
};

QTEST_GUILESS_MAIN(TestGameRules)
#include "tst_gamerules.moc"
