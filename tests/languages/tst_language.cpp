#include "languages/language.h"

#include <QTest>

#include <unicode/ulocdata.h>
#include <unicode/uset.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The small letters of ICU's standard exemplar set for a language: single code points
// only (CLDR's strings such as {ch} or {ij} are letters written with two, see the table).
QString exemplarLetters(const QString &code)
{
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray locale = code.toUtf8().replace('-', '_');
    std::unique_ptr<ULocaleData, decltype(&ulocdata_close)> data(ulocdata_open(locale.constData(), &status),
                                                                 &ulocdata_close);
    if (U_FAILURE(status))
        return {};
    std::unique_ptr<USet, decltype(&uset_close)> set(
        ulocdata_getExemplarSet(data.get(), nullptr, 0, ULOCDATA_ES_STANDARD, &status), &uset_close);
    if (U_FAILURE(status))
        return {};
    QString letters;
    const int32_t items = uset_getItemCount(set.get());
    for (int32_t i = 0; i < items; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        UChar string[16];
        const int32_t length = uset_getItem(set.get(), i, &start, &end, string, 16, &status);
        if (length != 0)
            continue; // a string of several code points
        for (UChar32 c = start; c <= end; ++c) {
            if (QChar::isLetter(char32_t(c)))
                letters += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        }
    }
    return letters;
}

QString smallLetters(const Language &language)
{
    QString letters;
    const QString all = language.alphabet() + language.markedLetters();
    for (const QChar c : all) {
        // ß is a small letter already; a Turkish I is the capital of ı.
        const QChar small = (c == u'ß') ? c : (c == u'I' && language.hasDottedI()) ? QChar(u'\u0131')
            : (c == u'\u0130') ? QChar(u'i') : c.toLower();
        letters += small;
    }
    return letters;
}

QString sorted(QString text)
{
    std::sort(text.begin(), text.end());
    text.erase(std::unique(text.begin(), text.end()), text.end());
    return text;
}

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
        const QString exemplars = exemplarLetters(code);
        QVERIFY2(!exemplars.isEmpty(), "ICU has exemplar characters for every language of the table");
        const QString ours = smallLetters(language);
        QCOMPARE(without(ours, exemplars), sorted(onlyInTable));
        QCOMPARE(without(exemplars, ours), sorted(onlyInExemplars));
    }

    void codesFindTheirRow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("found");
        QTest::newRow("plain") << u"pl"_s << u"pl"_s;
        QTest::newRow("any_case_and_underscore") << u"SR_cyrl"_s << u"sr-Cyrl"_s;
        QTest::newRow("region_falls_back_to_language") << u"pt-BR"_s << u"pt"_s;
        QTest::newRow("norwegian_of_any_kind") << u"no"_s << u"nb"_s;
        QTest::newRow("nynorsk_is_written_with_the_same_letters") << u"nn-NO"_s << u"nb"_s;
        QTest::newRow("serbian_alone_is_cyrillic") << u"sr"_s << u"sr-Cyrl"_s;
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
        for (const Language &language : Language::all())
            QCOMPARE(Language::fromCode(language.code()), language);
    }

    void capitalsAreWrittenAsTheLanguageWritesThem_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("capital");
        QTest::newRow("greek_tonos_left_out") << u"el"_s << u"\u03ac"_s << u"\u0391"_s;
        QTest::newRow("greek_combining_tonos_left_out") << u"el"_s << u"\u03b1\u0301"_s << u"\u0391"_s;
        QTest::newRow("greek_dialytika_kept") << u"el"_s << u"\u03ca"_s << u"\u03aa"_s;
        QTest::newRow("greek_dialytika_with_tonos_keeps_dialytika") << u"el"_s << u"\u0390"_s << u"\u03aa"_s;
        QTest::newRow("greek_final_sigma") << u"el"_s << u"\u03c2"_s << u"\u03a3"_s;
        QTest::newRow("greek_in_an_english_list_as_greek_writes_it") << u"en"_s << u"\u03ce"_s << u"\u03a9"_s;
        QTest::newRow("turkish_i") << u"tr"_s << u"i"_s << u"\u0130"_s;
        QTest::newRow("turkish_dotless_i") << u"tr"_s << u"\u0131"_s << u"I"_s;
        QTest::newRow("english_i") << u"en"_s << u"i"_s << u"I"_s;
        QTest::newRow("german_sharp_s_stays") << u"de"_s << u"\u00df"_s << u"\u00df"_s;
        QTest::newRow("french_accent_kept") << u"fr"_s << u"\u00e9"_s << u"\u00c9"_s;
        QTest::newRow("french_combining_accent_kept") << u"fr"_s << u"e\u0301"_s << u"E\u0301"_s;
        QTest::newRow("polish") << u"pl"_s << u"\u0105"_s << u"\u0104"_s;
        QTest::newRow("no_letter") << u"en"_s << u"-"_s << u"-"_s;
    }

    void capitalsAreWrittenAsTheLanguageWritesThem()
    {
        QFETCH(QString, code);
        QFETCH(QString, character);
        QFETCH(QString, capital);
        QCOMPARE(Language::fromCode(code).capital(character), capital);
    }

    void markedLettersArePlainLettersUnlessTheyAreLettersOfTheirOwn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QChar>("capital");
        QTest::addColumn<QChar>("plain");
        QTest::newRow("polish_a_ogonek_is_a_letter") << u"pl"_s << QChar(u'\u0104') << QChar(u'\u0104');
        QTest::newRow("french_e_acute_is_e") << u"fr"_s << QChar(u'\u00c9') << QChar(u'E');
        QTest::newRow("greek_alpha_tonos_is_alpha") << u"el"_s << QChar(u'\u0386') << QChar(u'\u0391');
        QTest::newRow("spanish_enye_is_a_letter") << u"es"_s << QChar(u'\u00d1') << QChar(u'\u00d1');
        QTest::newRow("spanish_a_acute_is_a") << u"es"_s << QChar(u'\u00c1') << QChar(u'A');
        QTest::newRow("swedish_a_ring_is_a_letter") << u"sv"_s << QChar(u'\u00c5') << QChar(u'\u00c5');
        QTest::newRow("russian_yo_is_a_letter") << u"ru"_s << QChar(u'\u0401') << QChar(u'\u0401');
        QTest::newRow("russian_short_i_is_a_letter") << u"ru"_s << QChar(u'\u0419') << QChar(u'\u0419');
        QTest::newRow("ukrainian_yo_is_ye_with_a_mark") << u"uk"_s << QChar(u'\u0401') << QChar(u'\u0415');
        QTest::newRow("turkish_dotted_i_is_a_letter") << u"tr"_s << QChar(u'\u0130') << QChar(u'\u0130');
        QTest::newRow("dotted_i_is_no_accent_anywhere") << u"en"_s << QChar(u'\u0130') << QChar(u'\u0130');
        QTest::newRow("stroke_is_no_mark") << u"en"_s << QChar(u'\u0141') << QChar(u'\u0141');
        QTest::newRow("ligature_is_no_mark") << u"fr"_s << QChar(u'\u0152') << QChar(u'\u0152');
    }

    void markedLettersArePlainLettersUnlessTheyAreLettersOfTheirOwn()
    {
        QFETCH(QString, code);
        QFETCH(QChar, capital);
        QFETCH(QChar, plain);
        const Language language = Language::fromCode(code);
        QCOMPARE(language.plainLetter(capital), plain);
        QCOMPARE(language.isLetterOfItsOwn(capital), language.alphabet().contains(capital));
    }

    void alphabetsHoldWhatTheirSchoolsTeach_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("letters");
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
        for (const QChar c : alphabet)
            QVERIFY2(alphabet.count(c) == 1, qPrintable(QString(c)));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
