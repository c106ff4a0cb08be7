/*
 * Stress-tests BoardPromise with random word lists. The words come from generators covering every
 * Unicode script with letters in the 16-bit range, combining marks, Hangul jamo, Indic conjuncts,
 * Thai, Khmer and the words of each Language. Every generator draws from the one QRandomGenerator
 * passed in, so a data row's whole sequence is fixed by the seed taken from its tag. For each list
 * the test asks boardOf for a tile set, under both settings of plainAccents and with or without a
 * stored language code. It then requires missingTile, and breach for every word, to report
 * nothing, and a failure message names the offending text, the word and the whole list.
 */
#include "support/boardpromise.h"

#include "languages/language.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The letters of every script Unicode gives letters to, in the 16 bits a tile holds.
const QMap<QChar::Script, QString> &lettersByScript()
{
    // Built once, on the first call. The scan skips surrogate halves, which are not characters on
    // their own, and keeps only scripts ordered after Script_Inherited in the enumeration. Each
    // map value therefore holds at least one letter.
    static const QMap<QChar::Script, QString> scripts = [] {
        QMap<QChar::Script, QString> found;
        for (char32_t code = 0x41; code < 0x10000; ++code) {
            const QChar c{char16_t(code)};
            if (c.isSurrogate() || !c.isLetter())
                continue;
            const QChar::Script script = c.script();
            if (script > QChar::Script_Inherited)
                found[script] += c;
        }
        return found;
    }();
    return scripts;
}

const QString &combiningMarks()
{
    // Every code point from 0x300 up to but not including 0x370, followed by a fixed list of
    // further marks; built once on first use.
    static const QString marks = []() -> QString {
        QString found;
        for (char16_t code = 0x300; code < 0x370; ++code)
            found += QChar(code);
        return found + u"\u0483\u0591\u05b4\u064b\u093c\u094d\u0e31\u0e48\u17d2\u1ab0\u1dc0\u20d0\u302a"_s;
    }();
    return marks;
}

using Generator = std::function<QString(QRandomGenerator &)>;

QChar pick(QRandomGenerator &random, QStringView from)
{
    // Picks one character uniformly. Every caller passes text with at least one character; the
    // language letters, for instance, always include i and ı.
    return from.at(qsizetype(random.bounded(quint32(from.size()))));
}

QString fromRange(QRandomGenerator &random, char16_t first, char16_t last)
{
    // Both ends are inclusive: bounded(last - first + 1) yields 0 to last - first. So fromRange(r,
    // 0x1100, 0x1112) can return 0x1112 itself, and first must not exceed last.
    return QString(QChar(char16_t(first + random.bounded(quint32(last - first + 1)))));
}

QString wordOfScript(QRandomGenerator &random)
{
    const auto &scripts = lettersByScript();
    // Chooses one script uniformly by stepping an iterator a random number of places into the map,
    // then draws 1 to 8 letters from it. A word may repeat letters but never mixes scripts.
    const QString &letters = *std::next(scripts.begin(), qsizetype(random.bounded(quint32(scripts.size()))));
    QString word;
    const int length = 1 + int(random.bounded(8u));
    for (int i = 0; i < length; ++i)
        word += pick(random, letters);
    return word;
}

QString combiningSequence(QRandomGenerator &random)
{
    QString word = wordOfScript(random);
    const int marks = 1 + int(random.bounded(3u));
    for (int i = 0; i < marks; ++i)
        word.insert(qsizetype(random.bounded(quint32(word.size() + 1))), pick(random, combiningMarks()));
    return word;
}

QString hangulJamo(QRandomGenerator &random)
{
    QString word;
    const int syllables = 1 + int(random.bounded(4u));
    for (int i = 0; i < syllables; ++i) {
        // Each syllable is one character from the first range and one from the second, plus one
        // from the third half the time.
        word += fromRange(random, 0x1100, 0x1112) + fromRange(random, 0x1161, 0x1175);
        if (random.bounded(2u))
            word += fromRange(random, 0x11A8, 0x11C2);
    }
    // Now and then a syllable written whole, or a jamo that composes with nothing.
    if (random.bounded(4u) == 0)
        word += fromRange(random, 0xAC00, 0xD7A3);
    if (random.bounded(4u) == 0)
        word += fromRange(random, 0x1113, 0x115E);
    return word;
}

QString indicClusters(QRandomGenerator &random)
{
    // Devanagari, Bengali, Tamil: consonants joined by the virama, with vowel signs.
    static const char16_t blocks[][4] = {{0x0915, 0x0939, 0x094D, 0x093E}, {0x0995, 0x09B9, 0x09CD, 0x09BE},
                                         {0x0B95, 0x0BB9, 0x0BCD, 0x0BBE}};
    // A row is chosen at random and all four of its entries are used. The first two bound the
    // consonants, the third is the joiner placed between two consonants, and the fourth starts a
    // run of seven vowel signs, block[3] to block[3] + 6.
    const auto &block = blocks[random.bounded(3u)];
    QString word;
    const int clusters = 1 + int(random.bounded(4u));
    for (int i = 0; i < clusters; ++i) {
        word += fromRange(random, block[0], block[1]);
        if (random.bounded(2u))
            word += QChar(block[2]) + fromRange(random, block[0], block[1]);
        if (random.bounded(2u))
            word += fromRange(random, block[3], char16_t(block[3] + 6));
    }
    return word;
}

QString thai(QRandomGenerator &random)
{
    static const QString vowels = u"\u0e30\u0e31\u0e32\u0e33\u0e34\u0e35\u0e36\u0e37\u0e38\u0e39\u0e40\u0e41\u0e47\u0e48\u0e49"_s;
    QString word;
    // Between 1 and 6 consonants, each followed by a vowel sign half the time.
    const int length = 1 + int(random.bounded(6u));
    for (int i = 0; i < length; ++i) {
        word += fromRange(random, 0x0E01, 0x0E2E);
        if (random.bounded(2u))
            word += pick(random, vowels);
    }
    // On average one word in five gets this leading sign.
    if (random.bounded(5u) == 0)
        word.prepend(QChar(u'\u0e33')); // a vowel sign standing alone
    return word;
}

QString khmer(QRandomGenerator &random)
{
    QString word;
    const int length = 1 + int(random.bounded(4u));
    for (int i = 0; i < length; ++i) {
        word += fromRange(random, 0x1780, 0x17A2);
        if (random.bounded(2u))
            word += QChar(u'\u17d2') + fromRange(random, 0x1780, 0x17A2);
        if (random.bounded(2u))
            word += fromRange(random, 0x17B6, 0x17C5);
    }
    return word;
}

// Words of the table's languages, marked letters and all, with their capitals, combining
// forms of their marks, the Turkish I's, the apostrophe and the signs of a list.
QString languageWord(QRandomGenerator &random)
{
    static const QList<Language> languages = Language::all();
    const Language &language = languages.at(qsizetype(random.bounded(quint32(languages.size()))));
    // Adds both i and dotless ı to every language's letters, so the Turkish pair comes up
    // whichever language is drawn.
    const QString letters = language.alphabet() + language.markedLetters() + u"iı"_s;
    QString word;
    const int length = 1 + int(random.bounded(10u));
    for (int i = 0; i < length; ++i) {
        QChar c = pick(random, letters);
        if (random.bounded(2u))
            c = c == u'I' ? QChar(u'\u0131') : c.toLower();
        word += c;
        // Cases 0 to 3 each append a separator or a digit with a chance of 1 in 12. Case 4
        // decomposes the whole word so far into NFD, splitting marked letters into a base and a
        // combining mark. The other seven cases do nothing.
        switch (random.bounded(12u)) {
        case 0: word += u' '; break;
        case 1: word += u'\u02bc'; break;
        case 2: word += u'-'; break;
        case 3: word += QChar(u'0' + char16_t(random.bounded(10u))); break;
        case 4: word = word.normalized(QString::NormalizationForm_D); break;
        default: break;
        }
    }
    return word;
}

QString anyWord(QRandomGenerator &random)
{
    // Built once. Each call picks one generator uniformly, so a mixed list can hold words of
    // unrelated kinds side by side.
    static const QList<Generator> generators{wordOfScript, combiningSequence, hangulJamo, indicClusters,
                                             thai, khmer, languageWord};
    return generators.at(qsizetype(random.bounded(quint32(generators.size()))))(random);
}

} // namespace

// Registers the std::function type with the meta-type system so it can be a data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(Generator)

// The board's promise over random lists of words of every script.
class TestBoardPromise : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWordIsPlayedAsItsLettersPromise_data()
    {
        QTest::addColumn<Generator>("generator");
        QTest::addColumn<int>("lists");
        // The second value is how many random lists the row tries; the narrower generators run
        // 300.
        QTest::newRow("every_script") << Generator(wordOfScript) << 600;
        QTest::newRow("combining_sequences") << Generator(combiningSequence) << 600;
        QTest::newRow("hangul_jamo") << Generator(hangulJamo) << 300;
        QTest::newRow("indic_clusters") << Generator(indicClusters) << 300;
        QTest::newRow("thai") << Generator(thai) << 300;
        QTest::newRow("khmer") << Generator(khmer) << 300;
        QTest::newRow("languages_of_the_table") << Generator(languageWord) << 600;
        QTest::newRow("mixed_lists") << Generator(anyWord) << 600;
    }

    void everyWordIsPlayedAsItsLettersPromise()
    {
        QFETCH(Generator, generator);
        QFETCH(int, lists);
        static const QList<Language> languages = Language::all();
        // The seed is the hash of the row's tag, so a row's lists follow from its name, a failure
        // can be repeated, and different rows draw different lists.
        QRandomGenerator random(quint32(qHash(QString::fromLatin1(QTest::currentDataTag()))));
        for (int list = 0; list < lists; ++list) {
            QStringList words;
            // Each list holds 2 to 11 words.
            const int count = 2 + int(random.bounded(10u));
            for (int i = 0; i < count; ++i)
                words << generator(random);
            // A list's own language as often as the one its letters tell.
            const QString stored = random.bounded(2u)
                ? languages.at(qsizetype(random.bounded(quint32(languages.size())))).code()
                : QString();
            // Each list is checked twice, with plainAccents off and then on, against the same
            // words and stored code.
            for (const bool plainAccents : {false, true}) {
                const TileSet tiles = BoardPromise::boardOf(words, plainAccents, stored);
                // missingTile judges the list as a whole against the tile set, and breach then
                // judges each word alone. Both must return empty text for the list to pass.
                const QString missing = BoardPromise::missingTile(words, tiles);
                QVERIFY2(missing.isEmpty(), qPrintable(missing + u" in "_s + words.join(u'|')));
                for (const QString &word : std::as_const(words)) {
                    const QString breach = BoardPromise::breach(word, tiles);
                    QVERIFY2(breach.isEmpty(), qPrintable(breach + u" in "_s + word + u" of "_s + words.join(u'|')
                                                          + u" (" + stored + u")"_s));
                }
            }
        }
    }
};

// A core application suffices, since no widget is made.
QTEST_GUILESS_MAIN(TestBoardPromise)
#include "tst_boardpromise.moc"
