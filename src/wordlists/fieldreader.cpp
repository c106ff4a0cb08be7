#include "fieldreader.h"

#include "listfile.h"
#include "listkind.h"
#include "numbertext.h"
#include "windows1252.h"
#include "wordlistformat_p.h"


#include <algorithm>
#include <bit>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace WordListFormat {

namespace {

// A text's code units: UTF-16 for decoded text, single bytes for a file's bytes.
const char16_t *unitsOf(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

const char *unitsOf(const QByteArray &bytes)
{
    return bytes.constData();
}

template<typename Unit>
bool isBlank(Unit c)
{
    return c == Unit(' ') || c == Unit('\t');
}

template<typename Unit>
bool isLineEnd(Unit c)
{
    return c == Unit('\r') || c == Unit('\n');
}

// The first position at or after from that holds a, b or c; the text's size when none does.
qsizetype indexOfAny(const QString &text, qsizetype from, char a, char b, char c)
{
    const QStringView rest = QStringView(text).sliced(from);
    const auto found = std::find_if(rest.cbegin(), rest.cend(), [&](QChar unit) {
        return unit == QLatin1Char(a) || unit == QLatin1Char(b) || unit == QLatin1Char(c);
    });
    return from + (found - rest.cbegin());
}

qsizetype indexOfAny(const QByteArray &bytes, qsizetype from, char a, char b, char c)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype i = from;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a field is found in one pass over its bytes.
    const __m128i wantedA = _mm_set1_epi8(a);
    const __m128i wantedB = _mm_set1_epi8(b);
    const __m128i wantedC = _mm_set1_epi8(c);
    for (; i + 16 <= size; i += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(sixteen, wantedA), _mm_cmpeq_epi8(sixteen, wantedB)),
                                           _mm_cmpeq_epi8(sixteen, wantedC));
        if (const int mask = _mm_movemask_epi8(found))
            return i + std::countr_zero(unsigned(mask));
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == a || data[i] == b || data[i] == c)
            return i;
    }
    return size;
}

// The text of the field that lies from begin to end.
QString fieldText(const QString &text, qsizetype begin, qsizetype end, bool, bool &)
{
    return text.mid(begin, end - begin);
}

QString fieldText(const QByteArray &bytes, qsizetype begin, qsizetype end, bool utf8, bool &notUtf8)
{
    const QByteArrayView field = QByteArrayView(bytes).sliced(begin, end - begin);
    return utf8 ? decodeUtf8(field, bytes.constData() + bytes.size(), notUtf8) : decode(field);
}

} // namespace

template<typename Text>
BasicFieldReader<Text>::BasicFieldReader(Text text)
    : m_text(std::move(text))
{
    if constexpr (std::is_same_v<Text, QByteArray>) {
        if (startsWithUtf8ByteOrderMark(m_text)) {
            m_pos = utf8ByteOrderMark.size();
            m_utf8 = true;
        }
    }
}

template<typename Text>
BasicFieldReader<Text>::BasicFieldReader(Text text, bool utf8, bool midLine)
    : m_text(std::move(text))
    , m_utf8(utf8)
    , m_midLine(midLine)
{
}

template<typename Text>
bool BasicFieldReader<Text>::atEnd() const
{
    const auto *units = unitsOf(m_text);
    const qsizetype size = m_text.size();
    // Trailing blanks and empty lines hold no field.
    for (qsizetype i = m_pos; i < size; ++i) {
        if (!isBlank(units[i]) && !isLineEnd(units[i]))
            return false;
    }
    return true;
}

template<typename Text>
qsizetype BasicFieldReader<Text>::findFieldEnd(char closing, qsizetype from) const
{
    return indexOfAny(m_text, from, closing, '\r', '\n');
}

template<typename Text>
std::optional<QString> BasicFieldReader<Text>::readField()
{
    const auto *units = unitsOf(m_text);
    using Unit = std::remove_cv_t<std::remove_pointer_t<decltype(units)>>;
    const qsizetype size = m_text.size();
    qsizetype pos = m_pos;
    // Blanks before a field are skipped, and so are lines that hold nothing but blanks;
    // but a field that starts at the line end after a comma is an empty field, and that
    // line end is its end.
    for (;;) {
        while (pos < size && isBlank(units[pos]))
            ++pos;
        if (pos >= size || !isLineEnd(units[pos]))
            break;
        if (m_midLine) {
            pos += units[pos] == Unit('\r') && pos + 1 < size && units[pos + 1] == Unit('\n') ? 2 : 1;
            m_pos = pos;
            m_midLine = false;
            m_lastFieldSize = 0;
            return QString();
        }
        ++pos;
    }
    if (pos >= size) {
        m_pos = pos;
        return std::nullopt;
    }

    qsizetype begin = pos;
    qsizetype end = pos;
    if (units[pos] == Unit('"')) {
        begin = pos + 1;
        // A quote left open ends at its line end, so one damaged field cannot swallow the file.
        end = findFieldEnd('"', begin);
        pos = end;
        if (pos < size && units[pos] == Unit('"')) {
            pos = findFieldEnd(',', pos + 1);
            m_skippedBegin = end + 1;
            m_skippedEnd = pos;
        } else {
            m_skippedBegin = m_skippedEnd = 0;
        }
    } else {
        end = findFieldEnd(',', begin);
        pos = end;
        m_skippedBegin = m_skippedEnd = 0;
    }
    // After a comma the next field starts on the same line.
    m_midLine = pos < size && units[pos] == Unit(',');
    if (pos < size) {
        // The comma or line end after the field; CR LF is one line end.
        if (units[pos] == Unit('\r') && pos + 1 < size && units[pos + 1] == Unit('\n'))
            pos += 2;
        else
            ++pos;
    }
    m_pos = pos;
    m_lastFieldSize = end - begin;
    return fieldText(m_text, begin, end, m_utf8, m_notUtf8);
}

template<typename Text>
std::optional<qint16> BasicFieldReader<Text>::readNumber()
{
    const auto field = readField();
    if (!field)
        return std::nullopt;
    return NumberText::toInt16(*field);
}

template<typename Text>
Header BasicFieldReader<Text>::readHeader()
{
    Header header;
    header.longestWord = readNumber();
    header.longestDefinition = readNumber();
    header.count = readNumber();
    return header;
}

template<typename Text>
std::optional<std::pair<QString, QString>> BasicFieldReader<Text>::readPair()
{
    if (atEnd())
        return std::nullopt;
    QString word = readField().value_or(QString());
    QString definition = readField().value_or(QString());
    return std::pair{std::move(word), std::move(definition)};
}

template<typename Text>
QString BasicFieldReader<Text>::skippedAfterQuote() const
{
    // Bytes that are not UTF-8 here are no language tag; they are no field's either.
    bool notUtf8 = false;
    return m_skippedEnd > m_skippedBegin ? fieldText(m_text, m_skippedBegin, m_skippedEnd, m_utf8, notUtf8) : QString();
}

template class BasicFieldReader<QString>;
template class BasicFieldReader<QByteArray>;

QString languageInSkippedText(QStringView skipped)
{
    const QStringView text = skipped.trimmed();
    const QLatin1StringView tag(listLanguageTag);
    if (!text.startsWith(tag))
        return {};
    QStringView code = text.sliced(tag.size());
    if (const qsizetype blank = code.indexOf(u' '); blank >= 0)
        code = code.first(blank);
    // A language tag: letters, digits and hyphens, as long as the longest BCP-47 tag kept.
    const bool wellFormed = !code.isEmpty() && code.size() <= 35
        && std::all_of(code.begin(), code.end(), [](QChar c) { return (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'-'; });
    return wellFormed ? code.toString() : QString();
}

bool hasNumericFirstField(const QString &text)
{
    FieldReader reader(text);
    const auto first = reader.readField();
    return first && NumberText::isNumeric(*first);
}

bool hasNumericFirstField(const QByteArray &bytes)
{
    ByteFieldReader reader(bytes);
    const auto first = reader.readField();
    return first && NumberText::isNumeric(*first);
}

bool isCurrentFormat(const QString &path)
{
    return hasNumericFirstField(readBytes(path));
}

namespace {

template<typename Text>
Contents parseText(const Text &text)
{
    Contents contents;
    BasicFieldReader<Text> reader(text);
    contents.header = reader.readHeader();
    if (contents.header.count && *contents.header.count > 0)
        contents.pairs.reserve(*contents.header.count);
    while (auto pair = reader.readPair()) {
        contents.pairs.append(std::move(*pair));
        if (contents.pairs.size() == 1)
            contents.language = languageInSkippedText(reader.skippedAfterQuote());
    }
    return contents;
}

} // namespace

Contents parse(const QString &text)
{
    return parseText(text);
}

Contents parse(const QByteArray &bytes)
{
    return parseText(bytes);
}

QByteArray readBytes(const QString &path)
{
    return readListFile(path);
}

Contents read(const QString &path)
{
    return parse(readBytes(path));
}

} // namespace WordListFormat
