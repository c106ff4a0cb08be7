/*
 * Checks the language table against ICU and against its own rules. Each row's alphabet and marked
 * letters, lowered, must match ICU's standard exemplar letters for that locale, except for the
 * differences each data row names. Further tests cover how codes find their rows, native names,
 * capitals written letter by letter, plain letters, code pages ICU can open, and alphabet sizes.
 * The helpers turn both sides of a comparison into sorted sets of single characters, so order and
 * repeats never decide a result.
 */
#include "languages/language.h"
#include "wordlists/gametext.h"

#include <QTest>

#include <unicode/ucnv.h>
#include <unicode/ulocdata.h>
#include <unicode/uset.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The small letters of ICU's standard exemplar set for a language: single code points
// only (CLDR's strings such as {ch} or {ij} are letters written with two, see the table).
QString exemplarLetters(const QString &code)
{
    // ICU functions do nothing when handed a failure code, so the status must start at
    // U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    // ICU locale IDs separate with an underscore: "sr-Cyrl" becomes "sr_Cyrl".
    const QByteArray locale = code.toUtf8().replace('-', '_');
    // The deleter closes the locale data on every return path, the early ones included.
    std::unique_ptr<ULocaleData, decltype(&ulocdata_close)> data(ulocdata_open(locale.constData(), &status),
                                                                 &ulocdata_close);
    // On failure an empty string comes back, which the test rejects with its own message.
    if (U_FAILURE(status))
        return {};
    // With no set to fill, ICU creates one that the caller owns, closed here by the deleter.
    std::unique_ptr<USet, decltype(&uset_close)> set(
        ulocdata_getExemplarSet(data.get(), nullptr, 0, ULOCDATA_ES_STANDARD, &status), &uset_close);
    if (U_FAILURE(status))
        return {};
    QString letters;
    // An item is either a range of code points or a string.
    const int32_t items = uset_getItemCount(set.get());
    for (int32_t i = 0; i < items; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        UChar string[16];
        // uset_getItem returns 0 for a range, setting start and end, and the string's length
        // otherwise.
        const int32_t length = uset_getItem(set.get(), i, &start, &end, string, 16, &status);
        if (length != 0)
            continue; // a string of several code points
        // Ranges are inclusive, so end itself is taken too.
        for (UChar32 c = start; c <= end; ++c) {
            // Only letters are kept; marks and punctuation in the set are dropped.
            if (QChar::isLetter(char32_t(c)))
                letters += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        }
    }
    return letters;
}

QString smallLetters(const Language &language)
{
    QString letters;
    // Marked letters count as well, so a row's marked vowels are compared with ICU too.
    const QString all = language.alphabet() + language.markedLetters();
    for (const QChar c : all) {
        // ß is a small letter already; a Turkish I is the capital of ı.
        const QChar small = (c == u'ß') ? c : (c == u'I' && language.hasDottedI()) ? QChar(u'\u0131')
            : (c == u'\u0130') ? QChar(u'i') : c.toLower();
        letters += small;
    }
    return letters;
}

// Sorting first lets std::unique, which drops only adjacent repeats, leave each character once.
QString sorted(QString text)
{
    std::sort(text.begin(), text.end());
    text.erase(std::unique(text.begin(), text.end()), text.end());
    return text;
}

// Returns the characters of text not found in other, sorted and without repeats, and empty when
// text lies wholly within other.
QString without(const QString &text, const QString &other)
{
    QString rest;
    for (const QChar c : text) {
        if (!other.contains(c))
            rest += c;
    }
    return sorted(rest);
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // onlyInTable holds letters of the row that ICU's standard set lacks, and onlyInExemplars the
    // reverse; both are empty where the two agree.
    void everyRowIsCheckedAgainstTheExemplarCharacters_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("onlyInTable");
        QTest::addColumn<QString>("onlyInExemplars");
        // Each difference stands for the reason in its row's name.
        QTest::newRow("english") << u"en"_s << QString() << QString();
        QTest::newRow("german") << u"de"_s << QString() << QString();
        QTest::newRow("french") << u"fr"_s << QString() << QString();
        QTest::newRow("spanish") << u"es"_s << QString() << QString();
        QTest::newRow("italian") << u"it"_s << QString() << QString();
        QTest::newRow("portuguese") << u"pt"_s << QString() << QString();
        QTest::newRow("dutch") << u"nl"_s << QString() << QString();
        QTest::newRow("polish") << u"pl"_s << QString() << QString();
        QTest::newRow("czech") << u"cs"_s << QString() << QString();
        QTest::newRow("slovak") << u"sk"_s << QString() << QString();
        // Q W X Y are taught for names and loans; CLDR leaves them to its auxiliary set.
        QTest::newRow("hungarian_foreign_letters") << u"hu"_s << u"qwxy"_s << QString();
        QTest::newRow("romanian") << u"ro"_s << QString() << QString();
        // The circumflex of loans (kâğıt) is in CLDR's auxiliary set; CLDR writes the
        // capital İ beside the small letters, as the one capital no case mapping reaches.
        QTest::newRow("turkish_circumflex_of_loans") << u"tr"_s << u"\u00e2\u00ee\u00fb"_s << u"\u0130"_s;
        // ΐ and ΰ have no capital of one character and ς is the final σ: the table holds capitals.
        QTest::newRow("greek_letters_without_a_capital") << u"el"_s << QString() << u"\u0390\u03b0\u03c2"_s;
        QTest::newRow("russian") << u"ru"_s << QString() << QString();
        // The apostrophe (U+02BC) is written, not guessed: the board shows it from the start.
        QTest::newRow("ukrainian_apostrophe_is_no_letter") << u"uk"_s << QString() << u"\u02bc"_s;
        QTest::newRow("bulgarian") << u"bg"_s << QString() << QString();
        QTest::newRow("serbian") << u"sr-Cyrl"_s << QString() << QString();
        QTest::newRow("swedish") << u"sv"_s << QString() << QString();
        // ê of vêr and fôr's kin, è of loans: marked in spelling, left out of CLDR's main set.
        QTest::newRow("norwegian_marked_vowels") << u"nb"_s << u"\u00e8\u00ea"_s << QString();
        // é of idé and allé, in CLDR's auxiliary set.
        QTest::newRow("danish_stress_mark") << u"da"_s << u"\u00e9"_s << QString();
        QTest::newRow("finnish") << u"fi"_s << QString() << QString();
    }

    void everyRowIsCheckedAgainstTheExemplarCharacters()
    {
        QFETCH(QString, code);
        QFETCH(QString, onlyInTable);
        QFETCH(QString, onlyInExemplars);
        const Language language = Language::fromCode(code);
        QVERIFY(language.isValid());
        // ICU gives small letters while the table holds capitals, so smallLetters lowers the
        // table's side first.
        const QString exemplars = exemplarLetters(code);
        QVERIFY2(!exemplars.isEmpty(), "ICU has exemplar characters for every language of the table");
        const QString ours = smallLetters(language);
        // The first comparison finds what only the table has, the second what only ICU has.
        QCOMPARE(without(ours, exemplars), sorted(onlyInTable));
        QCOMPARE(without(exemplars, ours), sorted(onlyInExemplars));
    }

    void codesFindTheirRow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("found");
        QTest::newRow("plain") << u"pl"_s << u"pl"_s;
        // Codes match in any case, with an underscore taken as a hyphen.
        QTest::newRow("any_case_and_underscore") << u"SR_cyrl"_s << u"sr-Cyrl"_s;
        // A region the table has no row for falls back to its language's row.
        QTest::newRow("region_falls_back_to_language") << u"pt-BR"_s << u"pt"_s;
        QTest::newRow("norwegian_of_any_kind") << u"no"_s << u"nb"_s;
        QTest::newRow("nynorsk_is_written_with_the_same_letters") << u"nn-NO"_s << u"nb"_s;
        QTest::newRow("serbian_alone_is_cyrillic") << u"sr"_s << u"sr-Cyrl"_s;
        // A script with no row finds nothing, and an invalid Language reports an empty code.
        QTest::newRow("serbian_in_latin_has_no_row") << u"sr-Latn"_s << QString();
        QTest::newRow("unknown") << u"xx"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void codesFindTheirRow()
    {
        QFETCH(QString, code);
        QFETCH(QString, found);
        QCOMPARE(Language::fromCode(code).code(), found);
    }

    void everyCodeOfTheTableFindsItsOwnRow()
    {
        // Every row's own code must lead back to that same row.
        for (const Language &language : Language::all())
            QCOMPARE(Language::fromCode(language.code()), language);
    }

    // Each language is named as its speakers name it in a list of languages, without a
    // region: a list in English is not "American English", nor one in Spanish Spain's.
    void languagesAreNamedInTheirOwnWordsWithoutARegion_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << u"en"_s << u"English"_s;
        QTest::newRow("Spanish") << u"es"_s << u"espa\u00f1ol"_s;
        QTest::newRow("Portuguese") << u"pt"_s << u"portugu\u00eas"_s;
        QTest::newRow("German") << u"de"_s << u"Deutsch"_s;
        QTest::newRow("Greek") << u"el"_s << u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"_s;
        QTest::newRow("Serbian") << u"sr-Cyrl"_s << u"\u0441\u0440\u043f\u0441\u043a\u0438"_s;
        QTest::newRow("Norwegian") << u"nb"_s << u"norsk bokm\u00e5l"_s;
    }

    void languagesAreNamedInTheirOwnWordsWithoutARegion()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(Language::fromCode(code).nativeName(), name);
    }

    // No two rows share a name, so the Language box never offers two alike.
    void everyLanguageHasANameOfItsOwn()
    {
        QStringList names;
        for (const Language &language : Language::all()) {
            QVERIFY2(!language.nativeName().isEmpty(), qPrintable(language.code()));
            // A name already seen fails the test and reports the repeated name.
            QVERIFY2(!names.contains(language.nativeName()), qPrintable(language.nativeName()));
            names << language.nativeName();
        }
    }

    void capitalsAreWrittenAsTheLanguageWritesThem_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("capital");
        // Greek capitals drop the tonos, whether precomposed or combining.
        QTest::newRow("greek_tonos_left_out") << u"el"_s << u"\u03ac"_s << u"\u0391"_s;
        QTest::newRow("greek_combining_tonos_left_out") << u"el"_s << u"\u03b1\u0301"_s << u"\u0391"_s;
        QTest::newRow("greek_dialytika_kept") << u"el"_s << u"\u03ca"_s << u"\u03aa"_s;
        // ΐ loses its tonos but keeps the dialytika, giving Ϊ.
        QTest::newRow("greek_dialytika_with_tonos_keeps_dialytika") << u"el"_s << u"\u0390"_s << u"\u03aa"_s;
        QTest::newRow("greek_final_sigma") << u"el"_s << u"\u03c2"_s << u"\u03a3"_s;
        // Greek letters follow Greek rules even in a list of another language.
        QTest::newRow("greek_in_an_english_list_as_greek_writes_it") << u"en"_s << u"\u03ce"_s << u"\u03a9"_s;
        // The Turkish i takes the dotted capital and ı the plain I; English keeps i to I.
        QTest::newRow("turkish_i") << u"tr"_s << u"i"_s << u"\u0130"_s;
        QTest::newRow("turkish_dotless_i") << u"tr"_s << u"\u0131"_s << u"I"_s;
        QTest::newRow("english_i") << u"en"_s << u"i"_s << u"I"_s;
        // ß has no capital here and stays as written.
        QTest::newRow("german_sharp_s_stays") << u"de"_s << u"\u00df"_s << u"\u00df"_s;
        QTest::newRow("french_accent_kept") << u"fr"_s << u"\u00e9"_s << u"\u00c9"_s;
        // A combining accent stays a separate character after its capital.
        QTest::newRow("french_combining_accent_kept") << u"fr"_s << u"e\u0301"_s << u"E\u0301"_s;
        QTest::newRow("polish") << u"pl"_s << u"\u0105"_s << u"\u0104"_s;
        QTest::newRow("romanian_cedilla_shown_as_written") << u"ro"_s << u"\u015f"_s << u"\u015e"_s;
        QTest::newRow("romanian_comma_below_shown_as_written") << u"ro"_s << u"\u021b"_s << u"\u021a"_s;
        // A character that is not a letter comes back unchanged.
        QTest::newRow("no_letter") << u"en"_s << u"-"_s << u"-"_s;
    }

    void capitalsAreWrittenAsTheLanguageWritesThem()
    {
        QFETCH(QString, code);
        QFETCH(QString, character);
        QFETCH(QString, capital);
        QCOMPARE(Language::fromCode(code).capital(character), capital);
    }

    // A word of capitals, character by character, each after the one before it: where the
    // capitals drop a tonos that told two vowels apart, a dialytika keeps them apart.
    void capitalsOfAWordKeepApartTheVowelsTheTonosKeptApart_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("capitals");
        QTest::newRow("alpha_tonos_then_iota") << u"el"_s << u"\u03c4\u03c3\u03ac\u03b9"_s << u"\u03a4\u03a3\u0391\u03aa"_s;
        QTest::newRow("epsilon_tonos_then_iota") << u"el"_s << u"\u03ba\u03ad\u03b9\u03ba"_s << u"\u039a\u0395\u03aa\u039a"_s;
        QTest::newRow("omicron_tonos_then_iota") << u"el"_s << u"\u03c1\u03bf\u03bb\u03cc\u03b9"_s
                                                 << u"\u03a1\u039f\u039b\u039f\u03aa"_s;
        QTest::newRow("alpha_tonos_then_upsilon") << u"el"_s << u"\u03ac\u03c5\u03bb\u03bf\u03c2"_s
                                                  << u"\u0391\u03ab\u039b\u039f\u03a3"_s;
        QTest::newRow("combining_tonos_then_iota") << u"el"_s << u"\u03c4\u03c3\u03b1\u0301\u03b9"_s
                                                   << u"\u03a4\u03a3\u0391\u03aa"_s;
        QTest::newRow("capital_with_tonos_then_iota") << u"el"_s << u"\u039c\u0386\u0399\u039f\u03a3"_s
                                                      << u"\u039c\u0391\u03aa\u039f\u03a3"_s;
        // The tonos on the second vowel: one sound, no dialytika.
        QTest::newRow("tonos_on_the_upsilon") << u"el"_s << u"\u03b1\u03cd\u03c1\u03b9\u03bf"_s
                                              << u"\u0391\u03a5\u03a1\u0399\u039f"_s;
        QTest::newRow("tonos_on_the_iota") << u"el"_s << u"\u03b5\u03af\u03bd\u03b1\u03b9"_s
                                           << u"\u0395\u0399\u039d\u0391\u0399"_s;
        QTest::newRow("dialytika_written_stays_one") << u"el"_s << u"\u03c0\u03c1\u03bf\u03ca\u03cc\u03bd"_s
                                                     << u"\u03a0\u03a1\u039f\u03aa\u039f\u039d"_s;
        // Omega and iota are no pair read as one sound.
        QTest::newRow("no_pair_no_dialytika") << u"el"_s << u"\u03ce\u03b9"_s << u"\u03a9\u0399"_s;
        QTest::newRow("greek_in_an_english_list") << u"en"_s << u"\u03c4\u03c3\u03ac\u03b9"_s
                                                  << u"\u03a4\u03a3\u0391\u03aa"_s;
        // Languages whose capitals keep their accents need nothing more.
        QTest::newRow("spanish_accent_kept") << u"es"_s << u"ca\u00edda"_s << u"CA\u00cdDA"_s;
        QTest::newRow("latin_in_a_greek_list") << u"el"_s << u"d\u00eda"_s << u"D\u00cdA"_s;
    }

    void capitalsOfAWordKeepApartTheVowelsTheTonosKeptApart()
    {
        QFETCH(QString, code);
        QFETCH(QString, word);
        QFETCH(QString, capitals);
        const Language language = Language::fromCode(code);
        QString written;
        QStringView previous;
        // The combining row only gives four capitals if characters(word) keeps a letter with its
        // combining mark as one view.
        for (const QStringView character : GameText::characters(word)) {
            // The previous character lets capital add a dialytika where a dropped tonos had kept
            // two vowels apart.
            written += language.capital(character, previous);
            // previous views into word, which outlives the loop, so the view stays valid.
            previous = character;
        }
        QCOMPARE(written, capitals);
    }

    void markedLettersArePlainLettersUnlessTheyAreLettersOfTheirOwn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QChar>("capital");
        QTest::addColumn<QChar>("plain");
        // A marked letter in the alphabet is its own plain letter; otherwise the mark is dropped.
        QTest::newRow("polish_a_ogonek_is_a_letter") << u"pl"_s << QChar(u'\u0104') << QChar(u'\u0104');
        QTest::newRow("french_e_acute_is_e") << u"fr"_s << QChar(u'\u00c9') << QChar(u'E');
        QTest::newRow("greek_alpha_tonos_is_alpha") << u"el"_s << QChar(u'\u0386') << QChar(u'\u0391');
        QTest::newRow("spanish_enye_is_a_letter") << u"es"_s << QChar(u'\u00d1') << QChar(u'\u00d1');
        QTest::newRow("spanish_a_acute_is_a") << u"es"_s << QChar(u'\u00c1') << QChar(u'A');
        QTest::newRow("swedish_a_ring_is_a_letter") << u"sv"_s << QChar(u'\u00c5') << QChar(u'\u00c5');
        QTest::newRow("russian_yo_is_a_letter") << u"ru"_s << QChar(u'\u0401') << QChar(u'\u0401');
        QTest::newRow("russian_short_i_is_a_letter") << u"ru"_s << QChar(u'\u0419') << QChar(u'\u0419');
        // Ukrainian has no Ё of its own, so it is guessed with Е.
        QTest::newRow("ukrainian_yo_is_ye_with_a_mark") << u"uk"_s << QChar(u'\u0401') << QChar(u'\u0415');
        QTest::newRow("turkish_dotted_i_is_a_letter") << u"tr"_s << QChar(u'\u0130') << QChar(u'\u0130');
        QTest::newRow("dotted_i_is_no_accent_anywhere") << u"en"_s << QChar(u'\u0130') << QChar(u'\u0130');
        QTest::newRow("stroke_is_no_mark") << u"en"_s << QChar(u'\u0141') << QChar(u'\u0141');
        QTest::newRow("ligature_is_no_mark") << u"fr"_s << QChar(u'\u0152') << QChar(u'\u0152');
        // The dialytika is a mark in Greek: Ϊ and Ϋ are guessed with Ι and Υ.
        QTest::newRow("greek_iota_dialytika_is_iota") << u"el"_s << QChar(u'\u03aa') << QChar(u'\u0399');
        QTest::newRow("greek_upsilon_dialytika_is_upsilon") << u"el"_s << QChar(u'\u03ab') << QChar(u'\u03a5');
        // Romanian Ş and Ţ with a cedilla are the letters Ș and Ț with the comma below.
        QTest::newRow("romanian_s_cedilla_is_s_comma") << u"ro"_s << QChar(u'\u015e') << QChar(u'\u0218');
        QTest::newRow("romanian_t_cedilla_is_t_comma") << u"ro"_s << QChar(u'\u0162') << QChar(u'\u021a');
        QTest::newRow("romanian_s_comma_is_a_letter") << u"ro"_s << QChar(u'\u0218') << QChar(u'\u0218');
        QTest::newRow("turkish_s_cedilla_is_a_letter") << u"tr"_s << QChar(u'\u015e') << QChar(u'\u015e');
    }

    void markedLettersArePlainLettersUnlessTheyAreLettersOfTheirOwn()
    {
        QFETCH(QString, code);
        QFETCH(QChar, capital);
        QFETCH(QChar, plain);
        const Language language = Language::fromCode(code);
        QCOMPARE(language.plainLetter(capital), plain);
        // isLetterOfItsOwn must agree with alphabet membership on every row.
        QCOMPARE(language.isLetterOfItsOwn(capital), language.alphabet().contains(capital));
    }

    // The page a spreadsheet of the language is read in when it is not Unicode.
    void codePageIsThatOfTheLanguagesSpreadsheets_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        // Central European Latin, Cyrillic, Greek, Turkish and Western languages each get their
        // own Windows page.
        QTest::newRow("polish") << u"pl"_s << u"windows-1250"_s;
        QTest::newRow("romanian") << u"ro"_s << u"windows-1250"_s;
        QTest::newRow("russian") << u"ru"_s << u"windows-1251"_s;
        QTest::newRow("ukrainian") << u"uk"_s << u"windows-1251"_s;
        QTest::newRow("bulgarian") << u"bg"_s << u"windows-1251"_s;
        QTest::newRow("serbian") << u"sr-Cyrl"_s << u"windows-1251"_s;
        QTest::newRow("greek") << u"el"_s << u"windows-1253"_s;
        QTest::newRow("turkish") << u"tr"_s << u"windows-1254"_s;
        QTest::newRow("french") << u"fr"_s << u"windows-1252"_s;
        QTest::newRow("finnish") << u"fi"_s << u"windows-1252"_s;
    }

    void codePageIsThatOfTheLanguagesSpreadsheets()
    {
        QFETCH(QString, code);
        QFETCH(QString, page);
        QCOMPARE(Language::fromCode(code).codePage(), page);
    }

    void everyLanguageHasACodePageIcuReads()
    {
        for (const Language &language : Language::all()) {
            UErrorCode status = U_ZERO_ERROR;
            // ICU takes the page's name as a char string; failing to open it fails the test with
            // the language's code.
            UConverter *converter = ucnv_open(language.codePage().toLatin1().constData(), &status);
            QVERIFY2(U_SUCCESS(status), qPrintable(language.code()));
            ucnv_close(converter);
        }
    }

    void alphabetsHoldWhatTheirSchoolsTeach_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("letters");
        // The counts are the school alphabets: 26 for English, 33 for Russian and Ukrainian.
        QTest::newRow("english") << u"en"_s << 26;
        QTest::newRow("polish") << u"pl"_s << 32;
        QTest::newRow("spanish") << u"es"_s << 27;
        QTest::newRow("turkish") << u"tr"_s << 29;
        QTest::newRow("greek") << u"el"_s << 24;
        QTest::newRow("russian") << u"ru"_s << 33;
        QTest::newRow("ukrainian") << u"uk"_s << 33;
        QTest::newRow("bulgarian") << u"bg"_s << 30;
        QTest::newRow("serbian") << u"sr-Cyrl"_s << 30;
        QTest::newRow("romanian") << u"ro"_s << 31;
        QTest::newRow("swedish") << u"sv"_s << 29;
    }

    void alphabetsHoldWhatTheirSchoolsTeach()
    {
        QFETCH(QString, code);
        QFETCH(int, letters);
        const QString alphabet = Language::fromCode(code).alphabet();
        QCOMPARE(alphabet.size(), letters);
        // No letter may occur twice, so the size counts distinct letters.
        for (const QChar c : alphabet)
            QVERIFY2(alphabet.count(c) == 1, qPrintable(QString(c)));
    }
};

// No window is needed, only QCoreApplication, so the tests run headless.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
