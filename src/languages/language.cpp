/*
 * Wraps a pointer to one row of the static language table; a Language without a row answers every
 * query with an empty string, Script_Unknown, -1 or false. fromCode() normalises a code, maps the
 * Norwegian variants and plain Serbian onto single rows, and falls back to the part before the
 * first dash. capital() upper-cases one character of a word by the rules of the first language of
 * each letter's script. For a language flagged CapitalsWithoutAccents, it then strips the stress
 * marks and, through splitsDiphthong(), may add a dialytika.
 */
#include "language.h"

#include "languagetable_p.h"
#include "specialletters.h"


#include <algorithm>

namespace {

using namespace SpecialLetters;

QStringView view(const char16_t *text)
{
    return QStringView(text);
}

// The marks a Greek word of capitals leaves out: accents and breathings. The dialytika
// (U+0308) stays: it tells how the vowels are read.
bool isGreekStressMark(char16_t c)
{
    switch (c) {
    case 0x0300: case 0x0301: case 0x0342: case 0x0313: case 0x0314: case 0x0343: case 0x0344: case 0x0345:
        return true;
    default:
        return false;
    }
}

// The capital of one small letter by Unicode's simple mapping; a small letter whose capital
// is no single character (Greek ΐ, ΰ) gives the capital of its letter with its marks.
QString unicodeCapital(QChar c)
{
    // When toUpper() leaves the letter still small, Unicode has no single capital for it. The
    // letter is then decomposed, its base alone is upper-cased, and the result is recomposed with
    // the marks.
    const QChar upper = c.toUpper();
    if (!upper.isLower())
        return QString(upper);
    QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    decomposed[0] = decomposed.at(0).toUpper();
    return decomposed.normalized(QString::NormalizationForm_C);
}

} // namespace

QList<Language> Language::all()
{
    QList<Language> languages;
    for (const LanguageRow &row : languageTable())
        languages.append(Language(&row));
    return languages;
}

Language Language::fromCode(QStringView code)
{
    // Trimming, dashes and lower case make "pt_BR" and " pt-br " the same wanted code.
    QString wanted = code.trimmed().toString().replace(u'_', u'-').toLower();
    if (wanted.isEmpty())
        return {};
    // Every Norwegian code, plain, Bokmål or Nynorsk, with or without a region, lands on the nb
    // row.
    if (wanted == u"no" || wanted.startsWith(u"no-") || wanted == u"nn" || wanted.startsWith(u"nn-"))
        wanted = QStringLiteral("nb");
    // Plain sr and any region of it are taken as the Cyrillic row; only an sr-latn code is left to
    // match on its own.
    if (wanted == u"sr" || (wanted.startsWith(u"sr-") && !wanted.startsWith(u"sr-latn")))
        wanted = QStringLiteral("sr-cyrl");
    const auto findExact = [](QStringView name) -> Language {
        for (const LanguageRow &row : languageTable()) {
            if (view(row.code).compare(name, Qt::CaseInsensitive) == 0)
                return Language(&row);
        }
        return {};
    };
    if (const Language exact = findExact(wanted); exact.isValid())
        return exact;
    // For example, "de-at" with no row of its own retries as "de"; dash > 0 skips a code that
    // starts with a dash.
    const qsizetype dash = wanted.indexOf(u'-');
    return dash > 0 ? findExact(QStringView(wanted).first(dash)) : Language();
}

Language Language::english()
{
    // Relies on English being the table's first row, and on the table never being empty.
    return Language(&languageTable().front());
}

Language Language::ofScript(QChar::Script script)
{
    // The first row with the script wins, so the table's order decides which language writes a
    // script's letters.
    for (const LanguageRow &row : languageTable()) {
        if (row.script == script)
            return Language(&row);
    }
    return {};
}

QString Language::code() const
{
    return m_row ? view(m_row->code).toString() : QString();
}

QString Language::englishName() const
{
    return m_row ? QString::fromLatin1(m_row->englishName) : QString();
}

QString Language::nativeName() const
{
    if (!m_row)
        return {};
    return QString::fromUtf16(m_row->nativeName);
}

QChar::Script Language::script() const
{
    return m_row ? m_row->script : QChar::Script_Unknown;
}

QString Language::alphabet() const
{
    return m_row ? view(m_row->alphabet).toString() : QString();
}

QString Language::markedLetters() const
{
    return m_row ? view(m_row->marked).toString() : QString();
}

QString Language::codePage() const
{
    return m_row ? view(m_row->codePage).toString() : QString();
}

bool Language::isLetterOfItsOwn(QChar capital) const
{
    return alphabetIndex(capital) >= 0;
}

int Language::alphabetIndex(QChar capital) const
{
    return m_row ? int(view(m_row->alphabet).indexOf(capital)) : -1;
}

bool Language::hasDottedI() const
{
    return m_row && (m_row->flags & LanguageRow::DottedI);
}

QChar Language::plainLetter(QChar capital) const
{
    if (m_row) {
        // The otherSpellings text is read as pairs: a capital, then the plain letter it is guessed
        // with; an odd last unit is ignored.
        const QStringView spellings(m_row->otherSpellings);
        for (qsizetype i = 0; i + 1 < spellings.size(); i += 2) {
            if (spellings.at(i) == capital)
                return spellings.at(i + 1);
        }
    }
    // The dot of İ makes another letter wherever it is written, never an accent.
    if (capital == DottedCapitalI || isLetterOfItsOwn(capital))
        return capital;
    // A capital that decomposes into a letter followed only by marks gives that letter (É gives
    // E). One that does not decompose, or that has any non-mark after its base, stays as it is.
    const QString decomposed = QString(capital).normalized(QString::NormalizationForm_D);
    if (decomposed.size() < 2 || !decomposed.front().isLetter())
        return capital;
    for (qsizetype i = 1; i < decomposed.size(); ++i) {
        if (!decomposed.at(i).isMark())
            return capital;
    }
    return decomposed.front();
}

QString Language::capital(QStringView character, QStringView previous) const
{
    QString text;
    text.reserve(character.size());
    bool withoutAccents = false;
    for (const QChar c : character) {
        // Non-letters and surrogate halves pass through unchanged, so the result keeps every unit
        // that is not a letter.
        if (!c.isLetter() || c.isSurrogate()) {
            text += c;
            continue;
        }
        // A letter of another script is written as the first language of its script writes it.
        const QChar::Script script = c.script();
        // The writer is chosen per letter, so in a mixed word each letter takes the flags of its
        // own script's language.
        const Language writer = script == this->script() ? *this : ofScript(script);
        const unsigned flags = writer.m_row ? writer.m_row->flags : 0;
        // Once any letter's writer drops accents on capitals, the whole character is stripped of
        // stress marks.
        withoutAccents = withoutAccents || (flags & LanguageRow::CapitalsWithoutAccents);
        switch (c.unicode()) {
        case SharpS:
        case CapitalSharpS:
            text += QChar(SharpS);
            break;
        case FinalSigma:
            text += QChar(CapitalSigma);
            break;
        case u'i':
            // The small i becomes the dotted capital only when its writer has the DottedI flag;
            // elsewhere it becomes I.
            text += QChar((flags & LanguageRow::DottedI) ? DottedCapitalI : u'I');
            break;
        case DotlessSmallI:
            text += u'I';
            break;
        default:
            text += unicodeCapital(c);
        }
    }
    if (!withoutAccents)
        return text;
    // Decomposition turns the stress marks into units of their own so they can be removed. An
    // appended dialytika then recomposes onto the letter.
    QString decomposed = text.normalized(QString::NormalizationForm_D);
    decomposed.removeIf([](QChar c) { return isGreekStressMark(c.unicode()); });
    if (splitsDiphthong(previous, character))
        decomposed += QChar(Dialytika);
    return decomposed.normalized(QString::NormalizationForm_C);
}

bool Language::splitsDiphthong(QStringView previous, QStringView character) const
{
    // Only a plain letter takes the dialytika: one written with a mark of its own keeps it.
    if (previous.isEmpty() || character.size() != 1 || !character.front().isLetter())
        return false;
    const QChar::Script script = character.front().script();
    const Language writer = script == this->script() ? *this : ofScript(script);
    if (!writer.m_row || !(writer.m_row->flags & LanguageRow::CapitalsWithoutAccents))
        return false;
    const QString before = previous.toString().normalized(QString::NormalizationForm_D);
    if (before.size() < 2 || !std::any_of(before.begin() + 1, before.end(), [](QChar c) { return isGreekStressMark(c.unicode()); }))
        return false;
    // The pair is compared in capitals against the diphthongs text, which is held as consecutive
    // pairs. For example, ά followed by ι is checked as (Α, Ι), and a match marks ι to take the
    // dialytika.
    const QChar pair[] = {before.front().toUpper(), character.front().toUpper()};
    const QStringView diphthongs(writer.m_row->diphthongs);
    for (qsizetype i = 0; i + 1 < diphthongs.size(); i += 2) {
        if (diphthongs.at(i) == pair[0] && diphthongs.at(i + 1) == pair[1])
            return true;
    }
    return false;
}
