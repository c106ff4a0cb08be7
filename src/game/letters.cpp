#include "letters.h"

#include <algorithm>
#include <tuple>

namespace Letters {

namespace {

constexpr char16_t SharpS = u'\u00DF';
constexpr char16_t CapitalSharpS = u'\u1E9E';
constexpr char16_t FinalSigma = u'\u03C2';
constexpr char16_t CapitalSigma = u'\u03A3';
constexpr char16_t DottedCapitalI = u'\u0130';
constexpr char16_t DotlessSmallI = u'\u0131';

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

} // namespace

QChar tileLetter(QStringView character, const Folding &folding)
{
    if (character.isEmpty())
        return {};
    QChar first = character.front();
    if (character.size() > 1) {
        // A letter written with combining marks is the precomposed letter where there is one.
        const QString composed = character.toString().normalized(QString::NormalizationForm_C);
        first = composed.front();
    }
    if (!first.isLetter() || first.isSurrogate())
        return {};
    const char16_t capital = capitalOf(first.unicode(), folding);
    return QChar(folding.plainAccents ? plainOf(capital) : capital);
}

QString shown(QStringView character, const Folding &folding)
{
    QString text = character.toString();
    for (QChar &c : text) {
        if (c.isLetter() && !c.isSurrogate() && c != FinalSigma)
            c = QChar(capitalOf(c.unicode(), folding));
    }
    return text;
}

bool before(QChar a, QChar b)
{
    return placeOf(a) < placeOf(b);
}

QString baseAlphabet(QChar letter, const Folding &folding)
{
    const QString *alphabet = nullptr;
    switch (QChar::script(letter.unicode())) {
    case QChar::Script_Latin:
        alphabet = &latinAlphabet();
        break;
    case QChar::Script_Greek:
        alphabet = &greekAlphabet();
        break;
    case QChar::Script_Cyrillic:
        alphabet = &russianAlphabet();
        break;
    default:
        return {};
    }
    QString letters;
    for (const QChar c : *alphabet) {
        const QChar tile = tileLetter(QStringView(&c, 1), folding);
        if (!letters.contains(tile))
            letters += tile;
    }
    return letters;
}

} // namespace Letters
