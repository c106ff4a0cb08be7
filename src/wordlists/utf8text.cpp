// The UTF-8 encoding of the texts of a list that Windows-1252 cannot hold, and their
// decoding.
#include "wordlistformat_p.h"

#include <QChar>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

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
const bool hasBlockDecoder = hasSsse3 && __builtin_cpu_supports("popcnt");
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
// the others to the front, in order.
struct Dropping
{
    alignas(16) std::array<std::array<qint8, 16>, 256> shuffles{};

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
            while (at < 16)
                shuffles[dropped][at++] = qint8(-1);
        }
    }
};
constexpr Dropping dropping;

// For each count k of bytes of a block that belong to the text, the mask that keeps
// them and clears the bytes after them.
struct ByteMasks
{
    alignas(16) std::array<std::array<quint8, 16>, 17> masks{};

    constexpr ByteMasks()
    {
        for (int kept = 0; kept <= 16; ++kept) {
            for (int at = 0; at < 16; ++at)
                masks[kept][at] = at < kept ? 0xFF : 0;
        }
    }
};
constexpr ByteMasks byteMasks;

// Sixteen bytes and what each of them is, bit k for byte k: the first byte of a sequence
// of two (a lead), a continuing byte, or a byte that neither ASCII nor a sequence of two
// holds (a first byte of a longer sequence, a byte no UTF-8 holds, or C0 and C1, whose
// sequences would be written longer than they need).
struct Block
{
    __m128i bytes;
    __m128i continuation; // all ones for a continuing byte
    unsigned leads = 0;
    unsigned continuations = 0;
    unsigned others = 0;
};

// The helpers of the block decoder below, and readSequence(), are inlined whatever the
// compiler judges: a call for each block of a field cost more than the block.
__attribute__((target("ssse3,popcnt"), always_inline)) inline Block blockOf(__m128i sixteen)
{
    const __m128i lead = _mm_cmpeq_epi8(_mm_and_si128(sixteen, _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0xC0)));
    const __m128i continuation = _mm_cmpeq_epi8(_mm_and_si128(sixteen, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)));
    const __m128i longer = _mm_cmpeq_epi8(_mm_max_epu8(sixteen, _mm_set1_epi8(char(0xE0))), sixteen);
    const __m128i overlong = _mm_cmpeq_epi8(_mm_and_si128(sixteen, _mm_set1_epi8(char(0xFE))), _mm_set1_epi8(char(0xC0)));
    return {sixteen, continuation, unsigned(_mm_movemask_epi8(lead)), unsigned(_mm_movemask_epi8(continuation)),
            unsigned(_mm_movemask_epi8(_mm_or_si128(longer, overlong)))};
}

// Whether a block holds only ASCII and sequences of two, each continuing byte after a
// lead: the byte before the block is a lead when open is 1, and a lead in the block's
// last place goes on in the next block.
inline __attribute__((always_inline)) bool holdsOnlyPairs(const Block &block, unsigned open)
{
    return block.others == 0 && (((block.leads << 1) | open) & 0xFFFF) == block.continuations;
}

// How many bits are set.
__attribute__((target("popcnt"), always_inline)) inline int bitsOf(unsigned bits)
{
    return __builtin_popcount(bits);
}

// Writes the units of eight bytes (as 16-bit units), each with the byte before it in
// previous, where continuing bytes are marked all ones in continuation: a continuing
// byte stands for the character its sequence of two makes, ASCII for itself; the bytes
// whose bit is set in dropped (the leads) are left out. Returns the end of what was
// written (eight units are written, at most eight kept).
__attribute__((target("ssse3,popcnt"), always_inline)) inline char16_t *writeUnits(char16_t *out, __m128i bytes, __m128i previous,
                                                                            __m128i continuation, unsigned dropped)
{
    const __m128i pairs = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(previous, _mm_set1_epi16(0x1F)), 6),
                                       _mm_and_si128(bytes, _mm_set1_epi16(0x3F)));
    const __m128i units = _mm_or_si128(_mm_and_si128(continuation, pairs), _mm_andnot_si128(continuation, bytes));
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i *>(dropping.shuffles[dropped].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_shuffle_epi8(units, shuffle));
    return out + 8 - bitsOf(dropped);
}

// Writes the units of a block that holdsOnlyPairs(), whose bytes each follow the byte at
// the same place in previous: a unit for each byte but the leads, each character where
// its last byte is. Sixteen units are written, however few are kept.
__attribute__((target("ssse3,popcnt"), always_inline)) inline void writeBlock(char16_t *out, const Block &block, __m128i previous)
{
    const __m128i zero = _mm_setzero_si128();
    char16_t *const half = writeUnits(out, _mm_unpacklo_epi8(block.bytes, zero), _mm_unpacklo_epi8(previous, zero),
                                      _mm_unpacklo_epi8(block.continuation, block.continuation), block.leads & 0xFF);
    writeUnits(half, _mm_unpackhi_epi8(block.bytes, zero), _mm_unpackhi_epi8(previous, zero),
               _mm_unpackhi_epi8(block.continuation, block.continuation), block.leads >> 8);
}

// Decodes bytes into out, which has room for a unit a byte, and for sixteen when there
// are fewer bytes, sixteen bytes at a time: ASCII and sequences of two bytes (the Latin,
// Greek and Cyrillic letters) alike, by the same steps whatever the mix, so that no
// branch turns on which letters a block holds. Each character is written where its last
// byte is, so a sequence may begin in one block and end in the next, and every block is
// sixteen bytes on from the one before: where the next block lies never waits on what
// this one held. The last bytes of a text of more than sixteen are taken as the block of
// its last sixteen, which writes again the units of those decoded already, as they were;
// a shorter text is one block, its bytes followed by NUL, which continues no sequence.
// A block never writes past the units of the bytes from its start on, nor past sixteen
// for a short text. A block that holds longer sequences, or bytes that are not UTF-8, is
// decoded a character at a time. The bytes up to readableEnd may be read (they are the
// text the bytes lie in), so that a short text is loaded as a block where it can be.
// Returns the end of the units written; null when the bytes are not well-formed UTF-8.
// Needs SSSE3 and POPCNT: where the output goes on counts the leads a block held, and a
// table lookup for it stood in the way of every next block.
__attribute__((target("ssse3,popcnt"))) char16_t *decodeByBlocks(QByteArrayView bytes, const char *readableEnd, char16_t *out)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    // The block before (all NUL before the first), and whether its last byte began a
    // sequence that the next block ends.
    __m128i before = _mm_setzero_si128();
    unsigned open = 0;
    qsizetype i = 0;
    const auto decodeBlock = [&](const Block &block, qsizetype taken) __attribute__((target("ssse3,popcnt"), always_inline)) {
        if (!holdsOnlyPairs(block, open))
            return false;
        writeBlock(out, block, _mm_alignr_epi8(block.bytes, before, 15)); // byte k holds byte k - 1
        out += taken - bitsOf(block.leads);
        before = block.bytes;
        open = block.leads >> 15;
        i += taken;
        return true;
    };
    // The block's characters one at a time, from the start of the one the block before
    // left open, up to where the next block can begin.
    const auto decodeCharacters = [&]() __attribute__((always_inline)) {
        i -= open;
        for (const qsizetype stop = std::min(i + 16, size); i < stop;) {
            if (static_cast<unsigned char>(data[i]) < 0x80)
                *out++ = char16_t(data[i++]);
            else if (!readSequence(data, size, i, out))
                return false;
        }
        before = _mm_setzero_si128();
        open = 0;
        return true;
    };
    while (size - i >= 16) {
        if (!decodeBlock(blockOf(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i))), 16) && !decodeCharacters())
            return nullptr;
    }
    if (const qsizetype left = size - i; left > 0 && size > 16) {
        // The last sixteen bytes, after the byte before them: the units of those decoded
        // already are written again as they were.
        const Block block = blockOf(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + size - 16)));
        const unsigned leadBefore = (static_cast<unsigned char>(data[size - 17]) & 0xE0) == 0xC0;
        if (holdsOnlyPairs(block, leadBefore) && (block.leads >> 15) == 0) {
            const unsigned done = block.leads & ((1u << (16 - left)) - 1);
            out -= (16 - left) - bitsOf(done);
            writeBlock(out, block, _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + size - 17)));
            return out + 16 - bitsOf(block.leads);
        }
        if (!decodeCharacters())
            return nullptr;
    } else if (left > 0) {
        __m128i sixteen;
        if (data + i + 16 <= readableEnd) {
            sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        } else {
            alignas(16) char local[16] = {};
            std::memcpy(local, data + i, std::size_t(left));
            sixteen = _mm_load_si128(reinterpret_cast<const __m128i *>(local));
        }
        sixteen = _mm_and_si128(sixteen, _mm_load_si128(reinterpret_cast<const __m128i *>(byteMasks.masks[left].data())));
        if (!decodeBlock(blockOf(sixteen), left) && !decodeCharacters())
            return nullptr;
    }
    // A sequence begun in the last block and never ended.
    return open ? nullptr : out;
}
#endif

} // namespace

QString decodeUtf8(QByteArrayView bytes, const char *readableEnd, bool &notUtf8)
{
    // Well-formed text, as a list's nearly always is, is decoded here; text that is not
    // is left to Qt, whose decoding puts U+FFFD in place of what is not UTF-8. Both keep a
    // byte order mark at the start as the character it is: the list's own mark is gone
    // before a field is decoded, so one here is part of the text (a file marked twice).
    // The block decoder writes a whole block: a text shorter than one gets room for
    // sixteen units, which it keeps (one more block of memory at most), rather than
    // having its units moved from a block of their own.
#if defined(__SSE2__)
    const qsizetype room = bytes.isEmpty() || !hasBlockDecoder ? bytes.size() : std::max<qsizetype>(bytes.size(), 16);
#else
    const qsizetype room = bytes.size();
#endif
    QString text(room, Qt::Uninitialized);
    char16_t *const start = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = start;
#if defined(__SSE2__)
    bool decoded = false;
    if (hasBlockDecoder) {
        char16_t *const written = decodeByBlocks(bytes, readableEnd, start);
        decoded = written != nullptr;
        out = decoded ? written : start;
    } else {
        decoded = decodeByByte(bytes, 0, out);
    }
#else
    Q_UNUSED(readableEnd);
    const bool decoded = decodeByByte(bytes, 0, out);
#endif
    if (!decoded) {
        notUtf8 = true;
        return QStringDecoder(QStringConverter::Utf8,
                              QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless)(bytes);
    }
    if (out - start != text.size())
        text.truncate(out - start);
    return text;
}

} // namespace WordListFormat
