/*
 * Tests three things. The first is that ListLanguage guesses a word list's language from the
 * letters in a LetterCensus. The second is that resolve prefers a stored choice, then that guess,
 * then the desktop locale, and finally English. The third is how look-alike scripts are reported.
 * Each test builds a census with censusOf from a row's words and then asks the census or
 * ListLanguage about it. The rows come from the matching _data slot by column name.
 */
#include "languages/listlanguage.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Adds the words one at a time in list order, so an empty list gives an untouched census.
LetterCensus censusOf(const QStringList &words)
{
    LetterCensus census;
    for (const QString &word : words)
        census.add(word);
    return census;
}

// A few words of the English sample, with the letters English words bring (Q, W, X).
const QStringList English{u"quick"_s, u"brown"_s, u"fox"_s, u"jumps"_s, u"over"_s, u"lazy"_s, u"dog"_s, u"kite"_s};

} // namespace

class TestListLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs words with the code guess must return; an empty expected code means the guess
    // names no language.
    void lettersTellTheLanguage_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("language");
        // The plain Latin sample carries no letter tied to one language, so no language is
        // expected.
        QTest::newRow("a_to_z_tells_nothing") << English << QString();
        QTest::newRow("greek") << QStringList{u"ψάρι"_s, u"σπίτι"_s} << u"el"_s;
        QTest::newRow("russian") << QStringList{u"мыло"_s, u"дом"_s} << u"ru"_s;
        // A Cyrillic list with none of the letters the Ukrainian, Bulgarian and Serbian rows rely
        // on still comes out as ru.
        QTest::newRow("cyrillic_without_tells_is_russian") << QStringList{u"дом"_s} << u"ru"_s;
        QTest::newRow("ukrainian") << QStringList{u"їжак"_s, u"дім"_s} << u"uk"_s;
        QTest::newRow("bulgarian") << QStringList{u"ъгъл"_s, u"куче"_s} << u"bg"_s;
        QTest::newRow("serbian") << QStringList{u"љубав"_s, u"њива"_s} << u"sr-Cyrl"_s;
        QTest::newRow("polish") << QStringList{u"żaba"_s, u"łódź"_s, u"gęś"_s} << u"pl"_s;
        QTest::newRow("german") << QStringList{u"Straße"_s, u"Bär"_s, u"Tür"_s} << u"de"_s;
        QTest::newRow("spanish") << QStringList{u"niño"_s, u"árbol"_s} << u"es"_s;
        QTest::newRow("turkish") << QStringList{u"kırmızı"_s, u"dağ"_s, u"şeker"_s} << u"tr"_s;
        QTest::newRow("hungarian") << QStringList{u"főz"_s, u"űr"_s, u"kör"_s} << u"hu"_s;
        QTest::newRow("czech") << QStringList{u"řeka"_s, u"dům"_s} << u"cs"_s;
        QTest::newRow("french") << QStringList{u"forêt"_s, u"élève"_s, u"garçon"_s} << u"fr"_s;
        QTest::newRow("italian") << QStringList{u"città"_s, u"però"_s, u"più"_s} << u"it"_s;
        QTest::newRow("portuguese") << QStringList{u"pão"_s, u"limões"_s} << u"pt"_s;
        QTest::newRow("romanian") << QStringList{u"țară"_s, u"școală"_s} << u"ro"_s;
        QTest::newRow("swedish") << QStringList{u"båt"_s, u"äpple"_s} << u"sv"_s;
        // Letters shared by Norwegian and Danish give nb when no preference is passed.
        QTest::newRow("norwegian_or_danish") << QStringList{u"brød"_s, u"ærlig"_s} << u"nb"_s;
        // One Turkish word does not make the English list Turkish: its Q, W and X are no
        // Turkish letters.
        QTest::newRow("english_with_one_turkish_name") << (English + QStringList{u"İzmir"_s}) << QString();
    }

    void lettersTellTheLanguage()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, language);
        // Codes are compared rather than language objects, so each row only needs the code string.
        QCOMPARE(ListLanguage::guess(censusOf(words)).code(), language);
    }

    // These are the words of the norwegian_or_danish row, which gives nb alone; passing da as the
    // preference turns the same census into da, so the preference settles the tie.
    void aTieGoesToThePreferredLanguage()
    {
        const LetterCensus census = censusOf({u"brød"_s, u"ærlig"_s});
        QCOMPARE(ListLanguage::guess(census, Language::fromCode(u"da")).code(), u"da"_s);
    }

    // Each row gives the stored code, the words, the desktop locale name and the expected code,
    // walking down resolve's order one step at a time.
    void theStoredLanguageComesFirstThenTheLettersThenTheDesktop_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("stored_wins") << u"fr"_s << QStringList{u"żaba"_s} << u"de_DE"_s << u"fr"_s;
        QTest::newRow("letters_when_nothing_stored") << QString() << QStringList{u"żaba"_s} << u"de_DE"_s << u"pl"_s;
        // An unrecognised stored code is treated like no stored code, so the Polish letters
        // decide.
        QTest::newRow("unknown_stored_code_is_no_choice") << u"xx"_s << QStringList{u"żaba"_s} << u"de_DE"_s << u"pl"_s;
        QTest::newRow("desktop_when_letters_tell_nothing") << QString() << English << u"de_DE"_s << u"de"_s;
        // With no stored code, no telling letters and a desktop language outside the program's
        // set, the result falls back to en.
        QTest::newRow("english_when_the_desktop_is_not_in_the_table") << QString() << English << u"ja_JP"_s << u"en"_s;
        QTest::newRow("english_for_the_c_locale") << QString() << English << u"C"_s << u"en"_s;
    }

    void theStoredLanguageComesFirstThenTheLettersThenTheDesktop()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, words);
        QFETCH(QString, desktop);
        QFETCH(QString, language);
        // The desktop string becomes a QLocale here, so rows use locale names such as de_DE while
        // expecting bare codes such as de.
        QCOMPARE(ListLanguage::resolve(stored, censusOf(words), QLocale(desktop)).code(), language);
    }

    // Whether a list mixes scripts that look alike, and the words a warning names: those
    // that mix them within themselves, else a word of each of two scripts.
    void lookAlikeScriptsAreNoticed_data()
    {
        // The examples column is the exact list lookAlikeExamples must return, order included.
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<QStringList>("examples");
        QTest::newRow("latin_only") << QStringList{u"cat"_s, u"żaba"_s} << false << QStringList{};
        QTest::newRow("greek_only") << QStringList{u"ψάρι"_s} << false << QStringList{};
        QTest::newRow("latin_and_greek") << QStringList{u"cat"_s, u"dog"_s, u"ψάρι"_s} << true
                                         << QStringList{u"cat"_s, u"ψάρι"_s};
        QTest::newRow("latin_and_cyrillic") << QStringList{u"cat"_s, u"дом"_s} << true << QStringList{u"cat"_s, u"дом"_s};
        QTest::newRow("greek_and_cyrillic") << QStringList{u"ψάρι"_s, u"дом"_s} << true
                                            << QStringList{u"ψάρι"_s, u"дом"_s};
        QTest::newRow("latin_and_hebrew_do_not_look_alike") << QStringList{u"cat"_s, u"שלום"_s} << false << QStringList{};
        // Digits, spaces and the plus sign count as no script, so only Greek is seen.
        QTest::newRow("digits_and_signs_are_no_script") << QStringList{u"4 + 1"_s, u"ψάρι"_s, u"σπίτι"_s} << false
                                                        << QStringList{};
        // A Latin o typed in a Greek word is named before the words of one script each.
        QTest::newRow("latin_letter_in_a_greek_word") << QStringList{u"cat"_s, u"ψάρι"_s, u"λόγoς"_s} << true
                                                      << QStringList{u"λόγoς"_s};
        // Once some words mix scripts within themselves, only those are named, in list order, and
        // no word of a single script joins them.
        QTest::newRow("two_words_that_mix") << QStringList{u"Aθήνα"_s, u"ψάρι"_s, u"дoм"_s, u"Mосква"_s} << true
                                            << QStringList{u"Aθήνα"_s, u"дoм"_s};
    }

    void lookAlikeScriptsAreNoticed()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, mixed);
        QFETCH(QStringList, examples);
        // The flag is read from the census, but the examples come from the raw words, so both
        // paths are checked against one row.
        QCOMPARE(censusOf(words).mixesLookAlikeScripts(), mixed);
        QCOMPARE(ListLanguage::lookAlikeExamples(words), examples);
    }
};

// Runs the slots under a QCoreApplication, with no widgets needed.
QTEST_GUILESS_MAIN(TestListLanguage)
#include "tst_listlanguage.moc"
