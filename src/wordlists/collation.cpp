#include "collation.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <QChar>

#include <algorithm>
#include <limits>
#include <optional>

namespace WordListFormat {

namespace {

const UChar *utf16(QStringView text)
{
    return reinterpret_cast<const UChar *>(text.utf16());
}

int32_t length(QStringView text)
{
    return int32_t(std::min<qsizetype>(text.size(), std::numeric_limits<int32_t>::max()));
}

// The old-style elements ICU hands out carry a long primary weight on in a second,
// continuing element, marked so in its low bits.
bool isContinuation(int32_t element)
{
    return (element & 0xC0) == 0xC0;
}

} // namespace

Collation::Collation(const QLocale &locale)
    : m_name(locale.bcp47Name())
    , m_units(0x10000, 0)
{
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(m_name.toLatin1().constData(), &status);
    if (U_FAILURE(status) || !m_collator) {
        // The root collation: every script in its own order.
        status = U_ZERO_ERROR;
        m_collator = ucol_open("", &status);
    }
    ucol_setAttribute(m_collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(m_collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(m_collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(m_collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    m_tableUsable = U_SUCCESS(status) && ucol_getAttribute(m_collator, UCOL_FRENCH_COLLATION, &status) != UCOL_ON;
    readContractions();
}

Collation::~Collation()
{
    ucol_close(m_collator);
}

void Collation::readContractions()
{
    USet *contractions = uset_openEmpty();
    UErrorCode status = U_ZERO_ERROR;
    ucol_getContractionsAndExpansions(m_collator, contractions, nullptr, true, &status);
    if (U_FAILURE(status)) {
        m_tableUsable = false;
    } else {
        std::array<UChar, 64> text{};
        const int32_t items = uset_getItemCount(contractions);
        for (int32_t item = 0; item < items; ++item) {
            UChar32 start = 0;
            UChar32 end = 0;
            UErrorCode itemStatus = U_ZERO_ERROR;
            const int32_t size = uset_getItem(contractions, item, &start, &end, text.data(), int32_t(text.size()), &itemStatus);
            // Ranges are single code points, which begin no contraction of their own;
            // a string too long for the buffer is still known by its first two units.
            if (size >= 2 || itemStatus == U_BUFFER_OVERFLOW_ERROR) {
                m_units[text[0]] |= BeginsContraction;
                m_contractionPairs.push_back(quint32(text[0]) << 16 | text[1]);
                if (text[0] < 0x80 && text[1] < 0x80)
                    m_asciiContractionPairs[text[0]][text[1] >> 6] |= quint64(1) << (text[1] & 63);
            }
        }
        std::sort(m_contractionPairs.begin(), m_contractionPairs.end());
    }
    uset_close(contractions);
}

int Collation::compare(QStringView a, QStringView b) const
{
    const UCollationResult result = ucol_strcoll(m_collator, utf16(a), length(a), utf16(b), length(b));
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

void Collation::appendSortKey(QStringView word, QByteArray &keys) const
{
    const qsizetype at = keys.size();
    // Most keys take a little more than a byte or two per character.
    qsizetype room = 3 * word.size() + 16;
    for (;;) {
        keys.resize(at + room);
        const int32_t needed = ucol_getSortKey(m_collator, utf16(word), length(word),
                                               reinterpret_cast<uint8_t *>(keys.data() + at), int32_t(room));
        if (needed <= room) {
            keys.resize(at + needed);
            return;
        }
        room = needed;
    }
}

std::optional<Collation::Letter> Collation::lookUpLetter(char16_t unit) const
{
    // Surrogates make no letter alone, and a combining mark may be reordered with its
    // neighbours before the collation reads it.
    if (QChar::isSurrogate(unit) || QChar::combiningClass(unit) != 0)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    UCollationElements *elements = ucol_openElements(m_collator, reinterpret_cast<const UChar *>(&unit), 1, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    Letter letter;
    bool isLetter = true;
    int count = 0;
    for (int32_t element = ucol_next(elements, &status); isLetter && element != UCOL_NULLORDER && U_SUCCESS(status);
         element = ucol_next(elements, &status), ++count) {
        const int32_t primary = ucol_primaryOrder(element);
        const int32_t secondary = ucol_secondaryOrder(element);
        if (isContinuation(element) || (count == 0) != (primary != 0)) {
            // A long primary weight, a letter of several primary weights (an "ß" that
            // sorts as "ss"), or one that begins without one.
            isLetter = false;
        } else if (secondary != 0) {
            if (letter.secondaryCount == letter.secondaries.size())
                isLetter = false;
            else
                letter.secondaries[letter.secondaryCount++] = quint8(secondary);
        }
        if (count == 0)
            letter.primary = quint16(primary);
    }
    ucol_closeElements(elements);
    if (!isLetter || count == 0 || U_FAILURE(status))
        return std::nullopt;
    return letter;
}

quint32 Collation::unitEntry(char16_t unit)
{
    quint32 &entry = m_units[unit];
    if (!(entry & LookedUp)) {
        entry |= LookedUp;
        if (const std::optional<Letter> letter = lookUpLetter(unit); letter && m_letters.size() <= LetterIndex) {
            entry |= IsLetter | quint32(m_letters.size());
            m_letters.push_back(*letter);
        }
    }
    return entry;
}

bool Collation::isContractionPair(char16_t first, char16_t second) const
{
    if (first < 0x80 && second < 0x80)
        return (m_asciiContractionPairs[first][second >> 6] >> (second & 63)) & 1;
    return std::binary_search(m_contractionPairs.cbegin(), m_contractionPairs.cend(), quint32(first) << 16 | second);
}

bool Collation::tableKey(QStringView word, quint64 &key)
{
    if (!m_tableUsable)
        return false;
    key = 0;
    const char16_t *units = word.utf16();
    bool afterContractionStart = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t unit = units[i];
        quint32 entry = m_units[unit];
        if (!(entry & IsLetter) && (entry & LookedUp || !((entry = unitEntry(unit)) & IsLetter)))
            return false;
        if (afterContractionStart && isContractionPair(units[i - 1], unit))
            return false;
        afterContractionStart = entry & BeginsContraction;
        if (!(entry & Agreed)) {
            m_units[unit] |= Agreed;
            m_pendingLetters.append(unit);
        }
        if (i < 4)
            key |= quint64(m_letters[entry & LetterIndex].primary) << (48 - 16 * i);
    }
    return true;
}

int Collation::compareLetters(char16_t a, char16_t b) const
{
    const Letter &x = letterOf(QChar(a));
    const Letter &y = letterOf(QChar(b));
    if (x.primary != y.primary)
        return x.primary < y.primary ? -1 : 1;
    const auto xs = x.secondaries.cbegin();
    const auto ys = y.secondaries.cbegin();
    if (std::lexicographical_compare(xs, xs + x.secondaryCount, ys, ys + y.secondaryCount))
        return -1;
    return std::lexicographical_compare(ys, ys + y.secondaryCount, xs, xs + x.secondaryCount) ? 1 : 0;
}

bool Collation::tableAgreesWithCollation()
{
    if (m_pendingLetters.isEmpty())
        return true;
    // Two orders of the same letters are the same when they agree on each pair of
    // letters next to each other in one of them.
    QList<char16_t> letters = m_agreedLetters + m_pendingLetters;
    std::stable_sort(letters.begin(), letters.end(), [&](char16_t a, char16_t b) { return compareLetters(a, b) < 0; });
    for (qsizetype i = 1; i < letters.size(); ++i) {
        const QChar before(letters.at(i - 1));
        const QChar after(letters.at(i));
        if (compare(QStringView(&before, 1), QStringView(&after, 1)) != compareLetters(before.unicode(), after.unicode())) {
            for (const char16_t unit : std::as_const(m_pendingLetters))
                m_units[unit] &= ~quint32(Agreed);
            m_pendingLetters.clear();
            return false;
        }
    }
    m_agreedLetters = letters;
    m_pendingLetters.clear();
    return true;
}

void Collation::appendTablePrimaries(QStringView word, QVarLengthArray<quint16, 32> &primaries) const
{
    for (const QChar unit : word)
        primaries.append(letterOf(unit).primary);
}

std::optional<int> Collation::compareWithChecked(QStringView target, const quint16 *targetPrimaries,
                                                 QStringView word) const
{
    // Letters keyed but not yet checked carry the flag Agreed too.
    if (!m_pendingLetters.isEmpty())
        return std::nullopt;
    constexpr quint32 checkedLetter = IsLetter | Agreed;
    const char16_t *units = word.utf16();
    const qsizetype common = std::min(target.size(), word.size());
    int order = 0;
    quint32 previous = 0;
    // Whether the unit at i, after the one whose entry is previous, keeps the word one
    // the table compares: a letter whose order was checked, no contraction with the last.
    const auto compares = [&](qsizetype i, quint32 entry) {
        return (entry & checkedLetter) == checkedLetter
            && !((previous & BeginsContraction) && isContractionPair(units[i - 1], units[i]));
    };
    qsizetype i = 0;
    for (; i < common; ++i) {
        const quint32 entry = m_units[units[i]];
        if (!compares(i, entry))
            return std::nullopt;
        previous = entry;
        const quint16 primary = m_letters[entry & LetterIndex].primary;
        if (primary != targetPrimaries[i]) {
            order = targetPrimaries[i] < primary ? -1 : 1;
            ++i;
            break;
        }
    }
    // The rest of the word is looked at too: a letter further on may make it one the
    // table cannot compare (a contraction, a mark that joins a letter).
    for (; i < word.size(); ++i) {
        const quint32 entry = m_units[units[i]];
        if (!compares(i, entry))
            return std::nullopt;
        previous = entry;
    }
    if (order != 0)
        return order;
    if (target.size() != word.size())
        return target.size() < word.size() ? -1 : 1;
    return compareByTable(target, word, common);
}

int Collation::compareByTable(QStringView a, QStringView b, qsizetype samePrimaries) const
{
    // The primary weights first: one per letter, none of them 0.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = std::min(samePrimaries, common); i < common; ++i) {
        const quint16 x = letterOf(a[i]).primary;
        const quint16 y = letterOf(b[i]).primary;
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Then the secondary weights of all the letters, in order.
    qsizetype ai = 0;
    qsizetype bi = 0;
    int aj = 0;
    int bj = 0;
    for (;;) {
        while (ai < a.size() && aj == letterOf(a[ai]).secondaryCount) {
            ++ai;
            aj = 0;
        }
        while (bi < b.size() && bj == letterOf(b[bi]).secondaryCount) {
            ++bi;
            bj = 0;
        }
        if (ai == a.size() || bi == b.size())
            return (bi == b.size()) - (ai == a.size());
        const quint8 x = letterOf(a[ai]).secondaries[aj++];
        const quint8 y = letterOf(b[bi]).secondaries[bj++];
        if (x != y)
            return x < y ? -1 : 1;
    }
}

} // namespace WordListFormat
