#include "windows1252.h"

#include "wordlistformat_p.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace WordListFormat {

namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to
// the C1 control of the same value, so every byte decodes to one character and back.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for a character; -1 when Windows-1252 has none.
int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < highControls.size(); ++i) {
        if (highControls[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

bool isHighControl(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b < 0xA0;
}

char16_t unchanged(char16_t c)
{
    return c;
}

// Whether a character may need more than narrowing to its byte: one outside Latin-1, one
// of 0x80 to 0x9F (which the code page puts elsewhere), a double quote, or a control
// character (CR and LF among them, which the writer's rules change). All control
// characters are taken, not CR and LF alone, so that one comparison covers them.
bool mayNeedMoreThanNarrowing(char16_t c)
{
    return c < 0x20 || c == u'"' || (c >= 0x80 && c < 0xA0) || c > 0xFF;
}

#if defined(__SSE2__)
// Calls step(at) for each block of width units of a text of size >= width units: a text
// ends with its last width units, overlapping those before, since most texts are short
// (a word, a definition) and a step may safely be done twice.
template<qsizetype width, typename Step>
void forEachBlock(qsizetype size, Step step)
{
    qsizetype at = 0;
    for (; at + width <= size; at += width)
        step(at);
    if (at < size)
        step(size - width);
}
#endif

// Writes each of size units as its low byte; returns whether any may need more than that.
bool narrowed(char *out, const char16_t *units, qsizetype size)
{
#if defined(__SSE2__)
    // Eight characters at a time; only a shorter text is done one character at a time.
    __m128i needsMore = _mm_setzero_si128();
    const auto narrowEight = [&](qsizetype at) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + at));
        // Signed comparison: characters from 0x8000 count as below 0x20, and need more anyway.
        __m128i more = _mm_cmplt_epi16(eight, _mm_set1_epi16(0x20));
        more = _mm_or_si128(more, _mm_cmpeq_epi16(eight, _mm_set1_epi16(u'"')));
        more = _mm_or_si128(more, _mm_cmpeq_epi16(_mm_and_si128(eight, _mm_set1_epi16(short(0xFFE0))),
                                                  _mm_set1_epi16(0x80)));
        const __m128i inLatin1 = _mm_cmpeq_epi16(_mm_and_si128(eight, _mm_set1_epi16(short(0xFF00))), _mm_setzero_si128());
        more = _mm_or_si128(more, _mm_andnot_si128(inLatin1, _mm_set1_epi16(-1)));
        needsMore = _mm_or_si128(needsMore, more);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + at), _mm_packus_epi16(eight, eight));
    };
    if (size >= 8) {
        forEachBlock<8>(size, narrowEight);
        return _mm_movemask_epi8(needsMore) != 0;
    }
#endif
    unsigned char needsMoreHere = 0;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = char(units[i]);
        needsMoreHere |= mayNeedMoreThanNarrowing(units[i]);
    }
    return needsMoreHere;
}

// Writes each of size bytes as the character of the same value; returns whether any is
// one of 0x80 to 0x9F, which the code page puts elsewhere.
bool widened(char16_t *out, const char *bytes, qsizetype size)
{
#if defined(__SSE2__)
    // Sixteen bytes at a time; only a shorter text is done a byte at a time.
    __m128i highControl = _mm_setzero_si128();
    const auto widenSixteen = [&](qsizetype at) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        highControl = _mm_or_si128(highControl, _mm_cmpeq_epi8(_mm_and_si128(sixteen, _mm_set1_epi8(char(0xE0))),
                                                               _mm_set1_epi8(char(0x80))));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_unpacklo_epi8(sixteen, _mm_setzero_si128()));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at + 8), _mm_unpackhi_epi8(sixteen, _mm_setzero_si128()));
    };
    if (size >= 16) {
        forEachBlock<16>(size, widenSixteen);
        return _mm_movemask_epi8(highControl) != 0;
    }
#endif
    unsigned char anyHighControl = 0;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = static_cast<unsigned char>(bytes[i]);
        anyHighControl |= isHighControl(bytes[i]);
    }
    return anyHighControl;
}

} // namespace

char *encodeInto(char *out, QStringView text, char16_t (*rule)(char16_t))
{
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    // Fast path: most texts are narrowed as they are, and written again below only when
    // a character may need more.
    if (!narrowed(out, units, size))
        return out + size;
    for (qsizetype i = 0; i < size; ++i) {
        const int byte = byteFor(rule(units[i]));
        if (byte < 0)
            return nullptr;
        *out++ = char(byte);
    }
    return out;
}

QString decode(QByteArrayView bytes)
{
    // Every byte but 0x80 to 0x9F is the Latin-1 character of the same value; only a
    // text that holds one of those bytes needs the table.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *const out = reinterpret_cast<char16_t *>(text.data());
    if (widened(out, bytes.data(), bytes.size())) {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (isHighControl(bytes[i]))
                out[i] = highControls[static_cast<unsigned char>(bytes[i]) - 0x80];
        }
    }
    return text;
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const char *end = encodeInto(bytes.data(), text, unchanged);
    if (!end)
        return std::nullopt;
    bytes.truncate(end - bytes.constData());
    return bytes;
}

bool canEncode(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return byteFor(c.unicode()) >= 0; });
}

QString unholdableCharacters(const QList<QStringView> &texts, qsizetype most)
{
    QSet<char32_t> seen;
    QStringList named;
    qsizetype others = 0;
    for (const QStringView text : texts) {
        // Nearly every text is held whole: only one that is not is looked at closely.
        if (canEncode(text))
            continue;
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t code = text[i].unicode();
            if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                code = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
            if ((code < 0x10000 && byteFor(char16_t(code)) >= 0) || seen.contains(code))
                continue;
            seen.insert(code);
            if (named.size() == most) {
                ++others;
                continue;
            }
            const QString number = u"U+"_s + QString::number(code, 16).toUpper().rightJustified(4, u'0');
            // A lone half of a surrogate pair is no character to show.
            named << (QChar::isSurrogate(code) ? number : u"\"%1\" (%2)"_s.arg(QString::fromUcs4(&code, 1), number));
        }
    }
    QString text = named.join(u", "_s);
    if (others == 1)
        text += QCoreApplication::translate("WordListFormat", " and 1 other");
    else if (others > 1)
        text += QCoreApplication::translate("WordListFormat", " and %1 others").arg(others);
    return text;
}

} // namespace WordListFormat
