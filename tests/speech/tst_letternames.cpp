#include "speech/letternames.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLetterNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lettersAreSaidAsTheirLanguageNamesThem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("name");

        QTest::newRow("greek_alpha") << u"el"_s << u"Α"_s << u"άλφα"_s;
        QTest::newRow("greek_small_letter_as_its_capital") << u"el"_s << u"ω"_s << u"ωμέγα"_s;
        QTest::newRow("greek_final_sigma_guessed_with_sigma") << u"el"_s << u"Σ"_s << u"σίγμα"_s;
        QTest::newRow("german_a_is_ah") << u"de"_s << u"A"_s << u"ah"_s;
        QTest::newRow("german_sharp_s") << u"de"_s << u"ß"_s << u"eszett"_s;
        QTest::newRow("german_of_austria_as_german") << u"de-AT"_s << u"A"_s << u"ah"_s;
        QTest::newRow("russian_short_i") << u"ru"_s << u"Й"_s << u"и краткое"_s;
        QTest::newRow("polish_l_with_stroke") << u"pl"_s << u"Ł"_s << u"eł"_s;
        QTest::newRow("english_w") << u"en"_s << u"W"_s << u"double you"_s;
        // A region's own name first, its language's for the rest.
        QTest::newRow("american_z") << u"en-US"_s << u"Z"_s << u"zee"_s;
        QTest::newRow("american_a_from_english") << u"en_US"_s << u"A"_s << u"ay"_s;
        // What the table does not name goes to the voice as it is: a digit is read as
        // the number, a letter of a language without a section as that voice reads it.
        QTest::newRow("digit_as_the_number") << u"de"_s << u"7"_s << u"7"_s;
        QTest::newRow("letter_of_a_language_not_in_the_table") << u"fi"_s << u"Ä"_s << u"ä"_s;
        QTest::newRow("greek_letter_in_a_german_list") << u"de"_s << u"Ω"_s << u"ω"_s;
    }

    void lettersAreSaidAsTheirLanguageNamesThem()
    {
        QFETCH(QString, language);
        QFETCH(QString, letter);
        QFETCH(QString, name);
        QCOMPARE(LetterNames::builtIn().letterName(letter.front(), language), name);
    }

    // Every letter of the alphabets the game's lists are written in has its name, as a
    // teacher says it; a letter missing from the data would be read as a sound instead.
    void everyLetterOfEachAlphabetIsNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("alphabet");

        QTest::newRow("english") << u"en"_s << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
        QTest::newRow("german") << u"de"_s << u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß"_s;
        QTest::newRow("greek") << u"el"_s << u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"_s;
        QTest::newRow("russian") << u"ru"_s << u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s;
        QTest::newRow("polish") << u"pl"_s << u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ"_s;
    }

    void everyLetterOfEachAlphabetIsNamed()
    {
        QFETCH(QString, language);
        QFETCH(QString, alphabet);
        const LetterNames &names = LetterNames::builtIn();
        for (const QChar letter : alphabet) {
            QVERIFY2(names.hasName(letter, language), qPrintable(u"no name for "_s + letter));
            QVERIFY(!names.letterName(letter, language).isEmpty());
        }
        QVERIFY(!names.something(language).isEmpty());
        QVERIFY(!names.voiceName(language).isEmpty());
    }

    void voiceIsChosenByNameNotTheFirstListed()
    {
        const LetterNames &names = LetterNames::builtIn();
        // speech-dispatcher lists "English (Caribbean)" first for English.
        QCOMPARE(names.voiceName(u"en"_s), u"English (Great Britain)"_s);
        QCOMPARE(names.voiceName(u"en-US"_s), u"English (America)"_s);
        QCOMPARE(names.voiceName(u"el"_s), u"Greek"_s);
        QCOMPARE(names.voiceName(u"xx"_s), QString());
    }

    void dataFormatTakesSectionsCommentsAndOneLetterKeys()
    {
        const LetterNames names = LetterNames::parse(
            u"# a comment = not a key\n"
            "[ab]\r\n"
            "voice = Ab Voice\n"
            "b = bee of ab\n"   // a small letter's key is its capital's
            "no equals sign\n"
            "XY = two letters are no key\n"
            "[ab-cd]\n"
            "C = see of cd\n"_s);
        QVERIFY(names.knows(u"ab"_s));
        QVERIFY(names.knows(u"AB-CD"_s));
        QVERIFY(!names.knows(u"cd"_s));
        QCOMPARE(names.voiceName(u"ab-cd"_s), u"Ab Voice"_s);
        QCOMPARE(names.letterName(u'B', u"ab-cd"_s), u"bee of ab"_s);
        QCOMPARE(names.letterName(u'C', u"ab-cd"_s), u"see of cd"_s);
        QCOMPARE(names.letterName(u'C', u"ab"_s), u"c"_s);
        QCOMPARE(names.letterName(u'X', u"ab"_s), u"x"_s);
        QVERIFY(names.hasName(u'b', u"ab-cd"_s));
        QVERIFY(!names.hasName(u'X', u"ab-cd"_s));
        QCOMPARE(names.something(u"ab"_s), QString());
    }
};

QTEST_GUILESS_MAIN(TestLetterNames)
#include "tst_letternames.moc"
