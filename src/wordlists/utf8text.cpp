// The UTF-8 encoding of the texts of a list that Windows-1252 cannot hold, and their
// decoding.
#include "wordlistformat_p.h"

#include <QChar>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace WordListFormat {

namespace {

// Writes the UTF-8 bytes of one code point.
char *writeCodePoint(char *out, char32_t code)
{
    if (code < 0x80) {
        *out++ = char(code);
    } else if (code < 0x800) {
        *out++ = char(0xC0 | (code >> 6));
        *out++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = char(0xE0 | (code >> 12));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    } else {
        *out++ = char(0xF0 | (code >> 18));
        *out++ = char(0x80 | ((code >> 12) & 0x3F));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    }
    return out;
}

// Writes one unit, or the pair of units it begins, at units[i]; returns the end of what
// was written and moves i past what was read.
char *writeUnit(char *out, const char16_t *units, qsizetype size, qsizetype &i, char16_t (*rule)(char16_t))
{
    const char16_t unit = units[i++];
    if (unit >= 0x20 && unit < 0x80 && unit != u'"') {
        *out++ = char(unit);
    } else if (unit < 0x80) {
        *out++ = char(rule(unit));
    } else if (!QChar::isSurrogate(unit)) {
        out = writeCodePoint(out, unit);
    } else if (QChar::isHighSurrogate(unit) && i < size && QChar::isLowSurrogate(units[i])) {
        out = writeCodePoint(out, QChar::surrogateToUcs4(unit, units[i++]));
    } else {
        out = writeCodePoint(out, QChar::ReplacementCharacter);
    }
    return out;
}

// Writes the units of text from i on, a unit at a time.
char *encodeByUnit(char *out, const char16_t *units, qsizetype size, qsizetype &i, char16_t (*rule)(char16_t))
{
    while (i < size)
        out = writeUnit(out, units, size, i, rule);
    return out;
}

#if defined(__SSE2__)
// The 16 bytes of eight units that need at most two bytes each: each unit's first byte
// (the unit itself for ASCII), then its second (unused for ASCII).
__m128i firstAndSecondBytes(__m128i eight)
{
    const __m128i ascii = _mm_cmplt_epi16(eight, _mm_set1_epi16(0x80));
    const __m128i lead = _mm_or_si128(_mm_and_si128(ascii, eight),
                                      _mm_andnot_si128(ascii, _mm_or_si128(_mm_srli_epi16(eight, 6), _mm_set1_epi16(0xC0))));
    const __m128i trail = _mm_or_si128(_mm_and_si128(eight, _mm_set1_epi16(0x3F)), _mm_set1_epi16(0x80));
    return _mm_or_si128(lead, _mm_slli_epi16(trail, 8));
}

// For each set of units of eight that take two bytes (bit k for unit k), the shuffle
// that keeps the bytes of firstAndSecondBytes() that are used, in order.
struct Compaction
{
    alignas(16) std::array<std::array<qint8, 16>, 256> shuffles{};
    std::array<quint8, 256> sizes{};

    constexpr Compaction()
    {
        for (int twoByteUnits = 0; twoByteUnits < 256; ++twoByteUnits) {
            int at = 0;
            for (int unit = 0; unit < 8; ++unit) {
                shuffles[twoByteUnits][at++] = qint8(2 * unit);
                if (twoByteUnits & (1 << unit))
                    shuffles[twoByteUnits][at++] = qint8(2 * unit + 1);
            }
            sizes[twoByteUnits] = quint8(at);
            while (at < 16)
                shuffles[twoByteUnits][at++] = qint8(-1);
        }
    }
};
constexpr Compaction compaction;

// Whether eight units need more than two bytes, or the rule, or are not all there (a
// surrogate); when not, twoByteUnits gets bit k set for each unit k that needs two.
bool needsMoreThanTwoBytes(__m128i eight, unsigned &twoByteUnits)
{
    // Signed comparisons: units from 0x8000 count as below 0x20.
    const __m128i hard = _mm_or_si128(_mm_or_si128(_mm_cmplt_epi16(eight, _mm_set1_epi16(0x20)),
                                                   _mm_cmpeq_epi16(eight, _mm_set1_epi16(u'"'))),
                                      _mm_cmpgt_epi16(eight, _mm_set1_epi16(0x7FF)));
    const __m128i twoBytes = _mm_cmpgt_epi16(eight, _mm_set1_epi16(0x7F));
    twoByteUnits = unsigned(_mm_movemask_epi8(_mm_packs_epi16(twoBytes, _mm_setzero_si128())));
    return _mm_movemask_epi8(hard) != 0;
}

// Encodes text as encodeUtf8Into() does, eight units at a time: eight that need at most
// two bytes each (ASCII, and the Latin, Greek and Cyrillic letters) and nothing of the
// rule's are written at once, by one shuffle of their bytes; others a unit at a time.
// The text's last eight units are taken as a block too, overlapping the block before:
// the units they share are written again where they were, as the same bytes. The out
// buffer has room for three bytes a unit, so a block may write more than it keeps.
// Needs SSSE3, which every x86-64 processor of the last fifteen years has.
__attribute__((target("ssse3"))) char *encodeByBlocks(char *out, const char16_t *units, qsizetype size,
                                                     char16_t (*rule)(char16_t))
{
    qsizetype i = 0;
    unsigned twoByteUnits = 0;
    while (i + 8 <= size) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        if (needsMoreThanTwoBytes(eight, twoByteUnits)) {
            for (const qsizetype end = i + 8; i < end;)
                out = writeUnit(out, units, size, i, rule);
            continue;
        }
        const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i *>(compaction.shuffles[twoByteUnits].data()));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_shuffle_epi8(firstAndSecondBytes(eight), shuffle));
        out += compaction.sizes[twoByteUnits];
        i += 8;
    }
    if (i == size)
        return out;
    const qsizetype last = size - 8;
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + last));
    if (needsMoreThanTwoBytes(eight, twoByteUnits))
        return encodeByUnit(out, units, size, i, rule);
    // Back to where the shared units' bytes begin: one for each, and one more for each
    // that takes two.
    const unsigned shared = twoByteUnits & ((1u << (i - last)) - 1);
    out -= (i - last) + (compaction.sizes[shared] - 8);
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i *>(compaction.shuffles[twoByteUnits].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_shuffle_epi8(firstAndSecondBytes(eight), shuffle));
    return out + compaction.sizes[twoByteUnits];
}

const bool hasSsse3 = __builtin_cpu_supports("ssse3");
#endif

} // namespace

char *encodeUtf8Into(char *out, QStringView text, char16_t (*rule)(char16_t))
{
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
#if defined(__SSE2__)
    if (size >= 8 && hasSsse3)
        return encodeByBlocks(out, units, size, rule);
#endif
    qsizetype i = 0;
    return encodeByUnit(out, units, size, i, rule);
}

namespace {

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Reads the well-formed UTF-8 sequence of two to four bytes at bytes[i] into out;
// returns false, reading nothing, when the bytes there are not one.
inline __attribute__((always_inline)) bool readSequence(const char *bytes, qsizetype size, qsizetype &i, char16_t *&out)
{
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned lead = byte(i);
    if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size && isContinuationByte(bytes[i + 1])) {
        *out++ = char16_t((lead & 0x1F) << 6 | (byte(i + 1) & 0x3F));
        i += 2;
        return true;
    }
    if (lead >= 0xE0 && lead <= 0xEF && i + 2 < size && isContinuationByte(bytes[i + 1])
        && isContinuationByte(bytes[i + 2])) {
        const char32_t code = (lead & 0x0F) << 12 | (byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F);
        // Neither written longer than it needs nor a half of a surrogate pair.
        if (code < 0x800 || QChar::isSurrogate(code))
            return false;
        *out++ = char16_t(code);
        i += 3;
        return true;
    }
    if (lead >= 0xF0 && lead <= 0xF4 && i + 3 < size && isContinuationByte(bytes[i + 1])
        && isContinuationByte(bytes[i + 2]) && isContinuationByte(bytes[i + 3])) {
        const char32_t code = (lead & 0x07) << 18 | (byte(i + 1) & 0x3F) << 12 | (byte(i + 2) & 0x3F) << 6
            | (byte(i + 3) & 0x3F);
        if (code < 0x10000 || code > 0x10FFFF)
            return false;
        *out++ = QChar::highSurrogate(code);
        *out++ = QChar::lowSurrogate(code);
        i += 4;
        return true;
    }
    return false;
}

// Decodes bytes from i on into out, a character at a time; false when they are not
// well-formed UTF-8.
bool decodeByByte(QByteArrayView bytes, qsizetype i, char16_t *&out)
{
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80)
            *out++ = char16_t(bytes[i++]);
        else if (!readSequence(bytes.data(), bytes.size(), i, out))
            return false;
    }
    return true;
}

#if defined(__SSE2__)
// For eight units, given those to leave out (bit k for unit k), the shuffle that moves
// the others to the front, in order, and how many they are.
struct Dropping
{
    alignas(16) std::array<std::array<qint8, 16>, 256> shuffles{};
    std::array<quint8, 256> kept{};

    constexpr Dropping()
    {
        for (int dropped = 0; dropped < 256; ++dropped) {
            int at = 0;
            for (int unit = 0; unit < 8; ++unit) {
                if (!(dropped & (1 << unit))) {
                    shuffles[dropped][at++] = qint8(2 * unit);
                    shuffles[dropped][at++] = qint8(2 * unit + 1);
                }
            }
            kept[dropped] = quint8(at / 2);
            while (at < 16)
                shuffles[dropped][at++] = qint8(-1);
        }
    }
};
constexpr Dropping dropping;

// What a decoding of a block did: the end of the units it wrote, and the bytes it took
// (none when they were not bytes it decodes).
struct Decoded
{
    char16_t *out = nullptr;
    int taken = 0;
};

// The helpers of the block decoder below, and readSequence(), are inlined whatever the
// compiler judges: a call for each block of a field cost more than the block, and a
// reference to the output taken by a call kept it out of a register (the load of a UTF-8
// list went from 1.66 to 1.44 times a Windows-1252 one of the same letters).

// What each of sixteen bytes is, bit k for byte k: the first byte of a sequence of two,
// a continuing byte, or a byte that neither ASCII nor a sequence of two holds (a first
// byte of a longer sequence, a byte no UTF-8 holds, or C0 and C1, whose sequences would
// be written longer than they need).
struct Kinds
{
    unsigned leads = 0;
    unsigned continuations = 0;
    unsigned others = 0;
};

__attribute__((target("ssse3"), always_inline)) inline Kinds kindsOf(__m128i bytes)
{
    const __m128i lead = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0xC0)));
    const __m128i continuation = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)));
    const __m128i longer = _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(char(0xE0))), bytes);
    const __m128i overlong = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xFE))), _mm_set1_epi8(char(0xC0)));
    return {unsigned(_mm_movemask_epi8(lead)), unsigned(_mm_movemask_epi8(continuation)),
            unsigned(_mm_movemask_epi8(_mm_or_si128(longer, overlong)))};
}

// Writes the units of eight bytes (as 16-bit units), each byte after them in next, whose
// leads are marked all ones in lead, leaving out those whose bit is set in dropped;
// returns the end of what was written (eight units are written, at most eight kept).
__attribute__((target("ssse3"), always_inline)) inline char16_t *writeUnits(char16_t *out, __m128i bytes, __m128i next,
                                                                            __m128i lead, unsigned dropped)
{
    const __m128i pairs = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(bytes, _mm_set1_epi16(0x1F)), 6),
                                       _mm_and_si128(next, _mm_set1_epi16(0x3F)));
    const __m128i units = _mm_or_si128(_mm_and_si128(lead, pairs), _mm_andnot_si128(lead, bytes));
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i *>(dropping.shuffles[dropped].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_shuffle_epi8(units, shuffle));
    return out + dropping.kept[dropped];
}

// Decodes sixteen bytes of ASCII and sequences of two bytes (the Latin, Greek and
// Cyrillic letters) into out, which has room for sixteen units; takes sixteen bytes, or
// fifteen when the last begins a sequence.
__attribute__((target("ssse3"), always_inline)) inline Decoded decodeTwoByteSixteen(const char *in, char16_t *out)
{
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    const Kinds kinds = kindsOf(sixteen);
    // Each lead but one in the last place is followed by a continuation, and each
    // continuation follows a lead.
    if (kinds.others != 0 || ((kinds.leads & 0x7FFF) << 1) != kinds.continuations)
        return {};
    const __m128i zero = _mm_setzero_si128();
    const __m128i following = _mm_srli_si128(sixteen, 1); // byte k holds byte k + 1
    const __m128i lead = _mm_cmpeq_epi8(_mm_and_si128(sixteen, _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0xC0)));
    out = writeUnits(out, _mm_unpacklo_epi8(sixteen, zero), _mm_unpacklo_epi8(following, zero), _mm_unpacklo_epi8(lead, lead),
                     kinds.continuations & 0xFF);
    out = writeUnits(out, _mm_unpackhi_epi8(sixteen, zero), _mm_unpackhi_epi8(following, zero), _mm_unpackhi_epi8(lead, lead),
                     (kinds.continuations >> 8) | ((kinds.leads >> 8) & 0x80));
    return {out, 16 - int(kinds.leads >> 15)};
}

// The same for eight bytes, into room for eight units.
__attribute__((target("ssse3"), always_inline)) inline Decoded decodeTwoByteEight(const char *in, char16_t *out)
{
    const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(in));
    // The eight bytes beyond are zero: ASCII, so they change no kind.
    const Kinds kinds = kindsOf(eight);
    if (kinds.others != 0 || ((kinds.leads & 0x7F) << 1) != kinds.continuations)
        return {};
    const __m128i zero = _mm_setzero_si128();
    const __m128i lead = _mm_cmpeq_epi8(_mm_and_si128(eight, _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0xC0)));
    out = writeUnits(out, _mm_unpacklo_epi8(eight, zero), _mm_unpacklo_epi8(_mm_srli_si128(eight, 1), zero),
                     _mm_unpacklo_epi8(lead, lead), kinds.continuations | (kinds.leads & 0x80));
    return {out, 8 - int((kinds.leads >> 7) & 1)};
}

// Decodes bytes into out, which has room for a unit a byte, by blocks: sixteen bytes of
// ASCII at once, eight of ASCII and two-byte sequences at once, other characters on
// their own. The last sixteen bytes of a text, when they are ASCII, are taken as a
// block too, overlapping the block before: the units they share are written again
// where they were, as the same units. False when the bytes are not well-formed UTF-8.
__attribute__((target("ssse3"))) bool decodeByBlocks(QByteArrayView bytes, char16_t *&end)
{
    // A copy, so that the compiler keeps it in a register.
    char16_t *out = end;
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const qsizetype left = size - i;
        if (left >= 16) {
            const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
            if (_mm_movemask_epi8(sixteen) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(sixteen, _mm_setzero_si128()));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(sixteen, _mm_setzero_si128()));
                out += 16;
                i += 16;
                continue;
            }
            if (const Decoded decoded = decodeTwoByteSixteen(data + i, out); decoded.taken > 0) {
                out = decoded.out;
                i += decoded.taken;
                continue;
            }
        } else if (left < 8 && size >= 16) {
            const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + size - 16));
            if (_mm_movemask_epi8(sixteen) == 0) {
                out += left;
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out - 16), _mm_unpacklo_epi8(sixteen, _mm_setzero_si128()));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out - 8), _mm_unpackhi_epi8(sixteen, _mm_setzero_si128()));
                break;
            }
        }
        if (left >= 8 && left < 16) {
            if (const Decoded decoded = decodeTwoByteEight(data + i, out); decoded.taken > 0) {
                out = decoded.out;
                i += decoded.taken;
                continue;
            }
        }
        if (static_cast<unsigned char>(data[i]) < 0x80)
            *out++ = char16_t(data[i++]);
        else if (!readSequence(data, size, i, out))
            return false;
    }
    end = out;
    return true;
}
#endif

} // namespace

QString decodeUtf8(QByteArrayView bytes, bool &notUtf8)
{
    // Well-formed text, as a list's nearly always is, is decoded here; text that is not
    // is left to Qt, whose decoding puts U+FFFD in place of what is not UTF-8. Both keep a
    // byte order mark at the start as the character it is: the list's own mark is gone
    // before a field is decoded, so one here is part of the text (a file marked twice).
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *const start = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = start;
#if defined(__SSE2__)
    const bool decoded = hasSsse3 ? decodeByBlocks(bytes, out) : decodeByByte(bytes, 0, out);
#else
    const bool decoded = decodeByByte(bytes, 0, out);
#endif
    if (!decoded) {
        notUtf8 = true;
        return QStringDecoder(QStringConverter::Utf8,
                              QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless)(bytes);
    }
    text.truncate(out - start);
    return text;
}

} // namespace WordListFormat
