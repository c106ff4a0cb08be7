#include "windows1252.h"

#include "wordlistformat_p.h"

#include <algorithm>
#include <array>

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
// characters are taken, not CR and LF alone, because the compiler cannot vectorize the
// bit test that it makes of several single comparisons.
bool mayNeedMoreThanNarrowing(char16_t c)
{
    return c < 0x20 || c == u'"' || (c >= 0x80 && c < 0xA0) || c > 0xFF;
}

} // namespace

char *encodeInto(char *out, QStringView text, char16_t (*rule)(char16_t))
{
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    // Fast path: most texts are narrowed as they are. Each character is narrowed and
    // tested in one loop with no early exit, the test gathered in a byte rather than a
    // bool, so the loop vectorizes; a text that needs more is written again below.
    unsigned char needsMore = 0;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = char(units[i]);
        needsMore |= mayNeedMoreThanNarrowing(units[i]);
    }
    if (!needsMore)
        return out + size;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = rule(units[i]);
        // A character outside the 16-bit range is one character, so it becomes one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1]))
            ++i;
        const int byte = byteFor(c);
        *out++ = byte < 0 ? '?' : char(byte);
    }
    return out;
}

QString decode(QByteArrayView bytes)
{
    // Every byte but 0x80 to 0x9F is the Latin-1 character of the same value, which Qt
    // converts at speed; only a text that holds one of those bytes needs the table.
    QString text = QString::fromLatin1(bytes);
    // A flag gathered over every byte with no early exit, held in a byte (not a bool), so
    // the compiler vectorizes the loop.
    unsigned char hasHighControls = 0;
    for (const char byte : bytes)
        hasHighControls |= isHighControl(byte);
    if (hasHighControls) {
        QChar *out = text.data();
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (isHighControl(bytes[i]))
                out[i] = QChar(highControls[static_cast<unsigned char>(bytes[i]) - 0x80]);
        }
    }
    return text;
}

QByteArray encode(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const char *end = encodeInto(bytes.data(), text, unchanged);
    bytes.truncate(end - bytes.constData());
    return bytes;
}

bool canEncode(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return byteFor(c.unicode()) >= 0; });
}

} // namespace WordListFormat
