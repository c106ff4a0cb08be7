/*
 * Works out a list's language from the letters of its words. LetterCensus records which UTF-16
 * units appear and how often. guess() scores each table row against that census by its tells and
 * by the letters the row does not write. The script-bit helpers find words that mix Latin, Greek
 * and Cyrillic. ofList() and resolve() try a stored code first, then the guess, then the desktop's
 * language.
 */
#include "listlanguage.h"

#include "languagetable_p.h"

#include <algorithm>

namespace {

// One bit per script, so scripts combine with | and more than one set bit means a mix.
enum ScriptBit { LatinBit = 1, GreekBit = 2, CyrillicBit = 4 };

// Gives a unit's script by its block, or 0 outside the three. The Latin range leaves out × and ÷
// (0xD7, 0xF7), and the Greek block 0x370–0x3FF counts only letters, since it also holds signs.
int scriptBit(char16_t c)
{
    // The blocks of the three alphabets, enough to tell which of them a list uses.
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7)
        || (c >= 0x1E00 && c < 0x1F00))
        return LatinBit;
    if ((c >= 0x370 && c < 0x400 && QChar(c).isLetter()) || (c >= 0x1F00 && c < 0x2000))
        return GreekBit;
    if (c >= 0x400 && c < 0x530)
        return CyrillicBit;
    return 0;
}

// The scripts that look alike whose letters text writes, as ScriptBits.
int lookAlikeScriptsOf(QStringView text)
{
    int scripts = 0;
    for (const QChar c : text) {
        if (c.isLetter())
            scripts |= scriptBit(c.unicode());
    }
    return scripts;
}

// Clearing the lowest set bit leaves something only when two or more are set: 5 (Latin|Cyrillic) &
// 4 = 4, while 4 & 3 = 0.
bool severalScripts(int scripts)
{
    return (scripts & (scripts - 1)) != 0;
}

struct Score
{
    int value = 0;
    int tellsFound = 0;
    int tellsTotal = 0;
};

} // namespace

void LetterCensus::add(QStringView text)
{
    for (const QChar c : text)
        add(c.unicode());
}

bool LetterCensus::mixesLookAlikeScripts() const
{
    int scripts = 0;
    for (char16_t c = u'A'; c <= u'z'; ++c)
        if (has(c) && QChar(c).isLetter())
            scripts |= LatinBit;
    for (char16_t c = 0xC0; c < 0x250; ++c)
        if (m_seen.test(c) && QChar(c).isLetter())
            scripts |= LatinBit;
    for (char16_t c = 0x370; c < 0x530; ++c)
        if (m_seen.test(c) && QChar(c).isLetter())
            scripts |= scriptBit(c);
    return scripts != LatinBit && scripts != GreekBit && scripts != CyrillicBit && scripts != 0;
}

namespace ListLanguage {

Language guess(const LetterCensus &census, const Language &preferred)
{
    // The letters the list writes in the three alphabets, as capitals.
    QString letters;
    const auto collect = [&](char16_t from, char16_t to) {
        for (char16_t c = from; c < to; ++c) {
            if (census.has(c) && QChar(c).isLetter()) {
                const QChar upper = c == 0x131 ? QChar(c) : QChar(c).toUpper();
                if (!letters.contains(upper))
                    letters += upper;
            }
        }
    };
    collect(u'A', u'z' + 1);
    collect(0xC0, 0x250);
    collect(0x370, 0x530);
    collect(0x1E00, 0x2000);

    // How many letters of each script the list writes.
    qint64 latin = census.asciiUnits();
    qint64 greek = 0;
    qint64 cyrillic = 0;
    for (char16_t c = 0x80; c < LetterCensus::countedUnits; ++c) {
        const quint32 times = census.count(c);
        if (times == 0 || !QChar(c).isLetter())
            continue;
        switch (scriptBit(c)) {
        case LatinBit: latin += times; break;
        case GreekBit: greek += times; break;
        case CyrillicBit: cyrillic += times; break;
        default: break;
        }
    }
    const qint64 all = latin + greek + cyrillic;
    const auto lettersOf = [&](QChar::Script script) {
        return script == QChar::Script_Latin ? latin : script == QChar::Script_Greek ? greek : cyrillic;
    };

    Language best;
    Score bestScore;
    const QList<Language> languages = Language::all();
    const auto rows = languageTable();
    // Relies on Language::all() keeping the table's order, so rows[i] is the row of languages[i].
    for (qsizetype i = 0; i < languages.size(); ++i) {
        const LanguageRow &row = rows[i];
        const qint64 scriptLetters = lettersOf(row.script);
        if (scriptLetters == 0)
            continue;
        Score score;
        qint64 tellTimes = 0;
        // Tells come in pairs, capital then small; each pair counts once.
        for (const char16_t *t = row.tells; t[0] && t[1]; t += 2) {
            ++score.tellsTotal;
            const qint64 times = qint64(census.count(t[0])) + census.count(t[1]);
            if (times > 0 || census.has(t[0]) || census.has(t[1]))
                ++score.tellsFound;
            tellTimes += times;
        }
        const bool mostLetters = (row.flags & LanguageRow::ScriptTells) && scriptLetters * 2 > all;
        // A row is told when its tells reach 1 in 500 of its script's letters. For example, 2
        // tells among 1000 Latin letters pass (1000 >= 1000), but 1 tell does not. A row is also
        // told when it has ScriptTells and its script holds over half of all letters. English has
        // no tells and no flag, so it is never told.
        const bool told = (score.tellsFound > 0 && tellTimes * 500 >= scriptLetters) || mostLetters;
        if (!told)
            continue;
        // Starts from the pairs found, plus 1 for a script majority. It then takes 1 off for each
        // of the list's letters in the row's script that the row does not write, except ı in a
        // DottedI row. For example, Polish with ą, ł and a Q scores 2 − 1 = 1.
        score.value = score.tellsFound + (mostLetters ? 1 : 0);
        const QStringView alphabet(row.alphabet);
        const QStringView marked(row.marked);
        for (const QChar letter : std::as_const(letters)) {
            if (letter.script() != row.script)
                continue;
            const bool plainLatin = letter >= u'A' && letter <= u'Z';
            if (!plainLatin && !alphabet.contains(letter) && !marked.contains(letter)
                && !(letter == u'\u0131' && (row.flags & LanguageRow::DottedI)))
                --score.value;
            else if (plainLatin && !alphabet.contains(letter))
                --score.value;
        }
        if (score.value <= 0)
            continue;
        const auto preferredRank = [&](const Language &language) { return language == preferred ? 1 : 0; };
        // Coverage: the share of a row's tells the list writes, compared without division.
        const qint64 coverage = qint64(score.tellsFound) * bestScore.tellsTotal;
        const qint64 bestCoverage = qint64(bestScore.tellsFound) * score.tellsTotal;
        // Ties on value go to preferred, then to the larger share of tells found: 2 of 9 beats 2
        // of 11, since 2·11 > 2·9. In a full tie the earlier row stays.
        const bool better = !best.isValid() || score.value > bestScore.value
            || (score.value == bestScore.value
                && (preferredRank(languages[i]) > preferredRank(best)
                    || (preferredRank(languages[i]) == preferredRank(best) && coverage > bestCoverage)));
        if (better) {
            best = languages[i];
            bestScore = score;
        }
    }
    return best;
}

QStringList lookAlikeExamples(const QStringList &words, qsizetype most)
{
    QStringList examples;
    QList<int> scripts;
    scripts.reserve(words.size());
    int all = 0;
    for (const QString &word : words) {
        scripts << lookAlikeScriptsOf(word);
        all |= scripts.back();
    }
    // Nothing to name when all the words together use at most one script.
    if (!severalScripts(all) || most <= 0)
        return examples;
    for (qsizetype i = 0; i < words.size() && examples.size() < most; ++i) {
        if (severalScripts(scripts.at(i)))
            examples << words.at(i);
    }
    if (!examples.isEmpty())
        return examples;
    // No word mixes them itself: a word of one script, and one of another.
    int first = 0;
    for (qsizetype i = 0; i < words.size() && examples.size() < std::min<qsizetype>(most, 2); ++i) {
        // Skips words with no letter of the three scripts, and words of the same scripts as the
        // first one taken, so the two named words differ.
        if (scripts.at(i) == 0 || scripts.at(i) == first)
            continue;
        if (first == 0)
            first = scripts.at(i);
        examples << words.at(i);
    }
    return examples;
}

Language desktop(const QLocale &locale)
{
    const Language language = Language::fromCode(locale.bcp47Name());
    // Never invalid: a locale the table lacks falls back to English.
    return language.isValid() ? language : Language::english();
}

Language ofList(QStringView storedCode, const LetterCensus &census, const QLocale &locale)
{
    // A stored code the table knows wins over whatever the letters tell. An empty or unknown code
    // falls through to the guess.
    if (const Language stored = Language::fromCode(storedCode); stored.isValid())
        return stored;
    return guess(census, desktop(locale));
}

Language resolve(QStringView storedCode, const LetterCensus &census, const QLocale &locale)
{
    const Language own = ofList(storedCode, census, locale);
    return own.isValid() ? own : desktop(locale);
}

} // namespace ListLanguage
