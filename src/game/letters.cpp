#include "letters.h"

#include "languages/specialletters.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace Letters {

namespace {

using namespace SpecialLetters;

const QString &latinAlphabet()
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return letters;
}

const QString &greekAlphabet()
{
    static const QString letters = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ");
    return letters;
}

const QString &russianAlphabet()
{
    static const QString letters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    return letters;
}

// The Cyrillic capitals in the order the board shows them: the Russian alphabet with the
// letters of the other Cyrillic alphabets each beside the letter it is taught with.
const QString &cyrillicOrder()
{
    static const QString letters = QStringLiteral("АӘБВГҐЃҒДЂЕЀЁЄЖЗЅИЍІЇЙЈКЌҚЛЉМНЊҢОӨПРСТЋУЎҮҰФХҺЦЧЏШЩЪЫЬЭЮЯ");
    return letters;
}

// Latin letters that Unicode does not decompose, and the plain letter each is taught
// beside; the letters of none follow Z.
char16_t latinBaseOf(char16_t c)
{
    switch (c) {
    case u'Æ': return u'A';
    case u'Đ': case u'Ð': return u'D';
    case u'Ħ': return u'H';
    case u'Ł': case u'Ŀ': return u'L';
    case u'Ŋ': return u'N';
    case u'Ø': case u'Œ': return u'O';
    case SharpS: return u'S';
    case u'Ŧ': return u'T';
    case u'Ƶ': return u'Z';
    default: return 0;
    }
}

// The capital of letter c as a tile shows it.
char16_t capitalOf(char16_t c, const Folding &folding)
{
    switch (c) {
    case SharpS:
    case CapitalSharpS:
        return SharpS;
    case FinalSigma:
        return CapitalSigma;
    case u'i':
        return folding.dottedI ? DottedCapitalI : u'I';
    case DotlessSmallI:
        return u'I';
    default:
        break;
    }
    const QChar upper = QChar(c).toUpper();
    if (!upper.isLower())
        return upper.unicode();
    // A small letter whose capital is no single character (Greek ΐ, ΰ): the capital of
    // its letter with as many of its marks as a precomposed capital holds.
    QString decomposed = QString(upper).normalized(QString::NormalizationForm_D);
    decomposed[0] = decomposed.at(0).toUpper();
    return decomposed.normalized(QString::NormalizationForm_C).front().unicode();
}

// The plain letter of an accented capital, or the capital itself. Latin and Greek letters
// lose what Unicode decomposes them into (é, ą, ş, ά, ϊ); Turkish İ keeps its dot, which
// makes another letter, not an accent. Of Cyrillic only Ё goes, commonly written Е;
// Й, Ї and the like are letters of their own.
char16_t plainOf(char16_t capital)
{
    if (capital == DottedCapitalI)
        return capital;
    const QChar::Script script = QChar::script(capital);
    if (script == QChar::Script_Cyrillic)
        return capital == u'Ё' ? u'Е' : capital;
    if (script != QChar::Script_Latin && script != QChar::Script_Greek)
        return capital;
    const QString decomposed = QString(QChar(capital)).normalized(QString::NormalizationForm_D);
    if (decomposed.size() < 2 || !decomposed.front().isLetter())
        return capital;
    const bool marksOnly = std::all_of(decomposed.begin() + 1, decomposed.end(), [](QChar c) { return c.isMark(); });
    return marksOnly ? decomposed.front().unicode() : capital;
}

enum ScriptRank { Latin, Greek, Cyrillic, Other };

// Where a tile letter stands on the board: its script, its plain letter's place in the
// script's alphabet, then the letter itself (0 for the plain letter, so it comes first).
std::tuple<int, int, int> placeOf(QChar letter)
{
    const char16_t c = letter.unicode();
    const auto decomposedBase = [c] {
        const QString decomposed = QString(QChar(c)).normalized(QString::NormalizationForm_D);
        return decomposed.front();
    };
    switch (QChar::script(c)) {
    case QChar::Script_Latin: {
        qsizetype base = latinAlphabet().indexOf(decomposedBase());
        if (base < 0) {
            const char16_t other = latinBaseOf(c);
            base = other ? latinAlphabet().indexOf(QChar(other)) : latinAlphabet().size();
        }
        return {Latin, int(base), latinAlphabet().contains(letter) ? 0 : c};
    }
    case QChar::Script_Greek: {
        const qsizetype base = greekAlphabet().indexOf(decomposedBase());
        return {Greek, base < 0 ? int(greekAlphabet().size()) : int(base), greekAlphabet().contains(letter) ? 0 : c};
    }
    case QChar::Script_Cyrillic: {
        qsizetype place = cyrillicOrder().indexOf(letter);
        if (place >= 0)
            return {Cyrillic, int(place), 0};
        place = cyrillicOrder().indexOf(decomposedBase());
        return {Cyrillic, place < 0 ? int(cyrillicOrder().size()) : int(place), c};
    }
    default:
        return {Other, 0, c};
    }
}

// The language that writes letter: the list's own for a letter of its script, else the
// first of the letter's script in the table (invalid when there is none).
Language writerOf(QChar letter, const Language &language)
{
    const QChar::Script script = QChar::script(letter.unicode());
    return script == language.script() ? language : Language::ofScript(script);
}

// The tile letter of one letter unit, which is no surrogate.
QChar tileOfLetter(QChar letter, const Folding &folding)
{
    const char16_t capital = capitalOf(letter.unicode(), folding);
    if (folding.plainAccents)
        return QChar(plainOf(capital));
    if (!folding.language.isValid())
        return QChar(capital);
    const Language writer = writerOf(QChar(capital), folding.language);
    return writer.isValid() ? writer.plainLetter(QChar(capital)) : QChar(capital);
}

// A letter a tile guesses. A modifier letter (the apostrophe U+02BC of Ukrainian words,
// a length mark) is written with a word, not guessed: it shows from the start as ' does.
bool isTileLetter(QChar c)
{
    return c.isLetter() && !c.isSurrogate() && c.category() != QChar::Letter_Modifier;
}

using OrderKey = std::tuple<int, int, int, int>;

OrderKey orderKey(QChar letter, const Language &language)
{
    const auto [rank, base, own] = placeOf(letter);
    if (!language.isValid())
        return {rank, base, own, 0};
    if (QChar::script(letter.unicode()) != language.script())
        return {1 + rank, base, own, 0};
    const QString alphabet = language.alphabet();
    if (const qsizetype index = alphabet.indexOf(letter); index >= 0)
        return {0, int(index) * 2, 0, 0};
    // A letter the language does not teach: after the last plain letter of its alphabet
    // that comes no later than the letter's own plain letter.
    int anchor = -1;
    for (qsizetype i = 0; i < alphabet.size(); ++i) {
        const auto [otherRank, otherBase, otherOwn] = placeOf(alphabet.at(i));
        if (otherOwn == 0 && otherRank == rank && otherBase <= base)
            anchor = int(i);
    }
    return {0, anchor * 2 + 1, base, letter.unicode()};
}

} // namespace

Folding foldingOf(QStringView word, const Folding &listFolding)
{
    Folding folding = listFolding;
    if (!folding.dottedI)
        folding.dottedI = word.contains(QChar(DotlessSmallI)) || word.contains(QChar(DottedCapitalI));
    return folding;
}

QChar tileLetter(QStringView character, const Folding &folding)
{
    if (character.isEmpty())
        return {};
    if (character.size() == 1 && character.front().unicode() < 0x300)
        return isTileLetter(character.front()) ? tileOfLetter(character.front(), folding) : QChar();
    const QString letters = tileLetters(character, folding);
    return letters.isEmpty() ? QChar() : letters.front();
}

QString tileLetters(QStringView character, const Folding &folding)
{
    QString letters;
    if (character.size() == 1 && character.front().unicode() < 0x300) {
        if (isTileLetter(character.front()))
            letters += tileOfLetter(character.front(), folding);
        return letters;
    }
    // A letter written with combining marks is the precomposed letter where there is one
    // (e with a combining acute is é; Hangul jamo are their syllable), and a letter Unicode
    // writes otherwise in composed form is that form (the Kelvin sign is K, Gurmukhi ਲ਼ is
    // ਲ with its nukta).
    const QString composed = character.toString().normalized(QString::NormalizationForm_C);
    for (const QChar c : composed) {
        if (!isTileLetter(c))
            continue;
        const QChar tile = tileOfLetter(c, folding);
        if (!letters.contains(tile))
            letters += tile;
    }
    return letters;
}

QString shown(QStringView character, const Folding &folding, QStringView previous)
{
    if (folding.language.isValid()) {
        if (folding.dottedI && !folding.language.hasDottedI() && character.contains(u'i')) {
            QString dotted = character.toString();
            dotted.replace(u'i', QChar(DottedCapitalI));
            return folding.language.capital(dotted, previous);
        }
        return folding.language.capital(character, previous);
    }
    QString text = character.toString();
    for (QChar &c : text) {
        if (c.isLetter() && !c.isSurrogate() && c != FinalSigma)
            c = QChar(capitalOf(c.unicode(), folding));
    }
    return text;
}

bool before(QChar a, QChar b, const Language &language)
{
    return orderKey(a, language) < orderKey(b, language);
}

void sortTiles(QString &letters, const Language &language)
{
    std::vector<std::pair<OrderKey, QChar>> keyed;
    keyed.reserve(std::size_t(letters.size()));
    for (const QChar c : std::as_const(letters))
        keyed.emplace_back(orderKey(c, language), c);
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < letters.size(); ++i)
        letters[i] = keyed[std::size_t(i)].second;
}

QString baseAlphabet(QChar letter, const Folding &folding)
{
    const QChar::Script script = QChar::script(letter.unicode());
    QString alphabet;
    if (folding.language.isValid() && script == folding.language.script()) {
        alphabet = folding.language.alphabet();
        if (script == QChar::Script_Latin)
            alphabet += latinAlphabet();
    } else {
        switch (script) {
        case QChar::Script_Latin:
            alphabet = latinAlphabet();
            break;
        case QChar::Script_Greek:
            alphabet = greekAlphabet();
            break;
        case QChar::Script_Cyrillic:
            alphabet = russianAlphabet();
            break;
        default:
            return {};
        }
    }
    QString letters;
    for (const QChar c : std::as_const(alphabet)) {
        const QChar tile = tileOfLetter(c, folding);
        if (!letters.contains(tile))
            letters += tile;
    }
    return letters;
}

} // namespace Letters
