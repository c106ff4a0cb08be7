#include "wordlistformat.h"

#include "diagnostics/failure.h"
#include "numbertext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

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

// The first position at or after from that holds unit; -1 when there is none.
qsizetype indexOf(const QString &text, char unit, qsizetype from)
{
    return QStringView(text).indexOf(QChar(char16_t(unit)), from);
}

qsizetype indexOf(const QByteArray &bytes, char unit, qsizetype from)
{
    return QByteArrayView(bytes).indexOf(unit, from);
}

// The text of the field that lies from begin to end.
QString fieldText(const QString &text, qsizetype begin, qsizetype end)
{
    return text.mid(begin, end - begin);
}

QString fieldText(const QByteArray &bytes, qsizetype begin, qsizetype end)
{
    return decode(QByteArrayView(bytes).sliced(begin, end - begin));
}

bool isHighControl(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b < 0xA0;
}

QByteArray readBytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            throw Failure::fileNotFound(path);
        throw Failure::fileAccess(path, file.errorString());
    }
    return file.readAll();
}

// The writer's rules for one character: a double quote becomes an apostrophe (a string
// field has no way to hold one), a carriage return or line feed a space.
char16_t underWriterRules(char16_t c)
{
    if (c == u'"')
        return u'\'';
    if (c == u'\r' || c == u'\n')
        return u' ';
    return c;
}

char16_t unchanged(char16_t c)
{
    return c;
}

// The characters the writer trims from both ends of a text: spaces, and the line breaks
// that become spaces.
bool trimmedByWriter(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

// The part of text the writer keeps.
QStringView keptByWriter(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && trimmedByWriter(text[begin]))
        ++begin;
    while (end > begin && trimmedByWriter(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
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

// Encodes text into out, one byte per character (at most one per UTF-16 unit), each
// character first passed through rule; returns the end of what was written.
char *encodeInto(char *out, QStringView text, char16_t (*rule)(char16_t))
{
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    // Fast path: most texts are narrowed as they are. The test looks at every character
    // with no early exit, gathered in a byte rather than a bool, so both loops vectorize.
    unsigned char needsMore = 0;
    for (qsizetype i = 0; i < size; ++i)
        needsMore |= mayNeedMoreThanNarrowing(units[i]);
    if (!needsMore) {
        for (qsizetype i = 0; i < size; ++i)
            out[i] = char(units[i]);
        return out + size;
    }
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

// The bytes a string field takes around its text: two quotes and CR LF.
constexpr qsizetype stringFieldFrame = 4;

// Writes text as a string field under the writer's rules, line end included; returns
// the end of what was written.
char *writeStringField(char *out, const QString &text)
{
    *out++ = '"';
    out = encodeInto(out, keptByWriter(text), underWriterRules);
    *out++ = '"';
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

QString withWriterRules(const QString &text)
{
    const QStringView kept = keptByWriter(text);
    QString written(kept.size(), Qt::Uninitialized);
    std::transform(kept.begin(), kept.end(), written.begin(),
                   [](QChar c) { return QChar(underWriterRules(c.unicode())); });
    return written;
}

qint16 clampedLength(qsizetype length)
{
    return qint16(std::min<qsizetype>(length, std::numeric_limits<qint16>::max()));
}

} // namespace

template<typename Text>
BasicFieldReader<Text>::BasicFieldReader(Text text)
    : m_text(std::move(text))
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
qsizetype BasicFieldReader<Text>::find(char unit, qsizetype &next, qsizetype from)
{
    if (next < from) {
        next = indexOf(m_text, unit, from);
        if (next < 0)
            next = m_text.size();
    }
    return next;
}

template<typename Text>
qsizetype BasicFieldReader<Text>::findFieldEnd(char closing, qsizetype &nextClosing, qsizetype from)
{
    return std::min({find(closing, nextClosing, from), find('\r', m_nextCr, from), find('\n', m_nextLf, from)});
}

template<typename Text>
std::optional<QString> BasicFieldReader<Text>::readField()
{
    const auto *units = unitsOf(m_text);
    using Unit = std::remove_cv_t<std::remove_pointer_t<decltype(units)>>;
    const qsizetype size = m_text.size();
    qsizetype pos = m_pos;
    // Blanks before a field, and empty lines between fields, are skipped.
    while (pos < size && (isBlank(units[pos]) || isLineEnd(units[pos])))
        ++pos;
    if (pos >= size) {
        m_pos = pos;
        return std::nullopt;
    }

    qsizetype begin = pos;
    qsizetype end = pos;
    if (units[pos] == Unit('"')) {
        begin = pos + 1;
        // A quote left open ends at its line end, so one damaged field cannot swallow the file.
        end = findFieldEnd('"', m_nextQuote, begin);
        pos = end;
        if (pos < size && units[pos] == Unit('"'))
            pos = findFieldEnd(',', m_nextComma, pos + 1);
    } else {
        end = findFieldEnd(',', m_nextComma, begin);
        pos = end;
    }
    if (pos < size) {
        // The comma or line end after the field; CR LF is one line end.
        if (units[pos] == Unit('\r') && pos + 1 < size && units[pos + 1] == Unit('\n'))
            pos += 2;
        else
            ++pos;
    }
    m_pos = pos;
    return fieldText(m_text, begin, end);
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

template class BasicFieldReader<QString>;
template class BasicFieldReader<QByteArray>;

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
    return hasNumericFirstField(readBytesOf(path));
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
    while (auto pair = reader.readPair())
        contents.pairs.append(std::move(*pair));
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

Contents read(const QString &path)
{
    return parse(readBytesOf(path));
}

QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

WordRecord applyWriterRules(const WordRecord &record)
{
    WordRecord written = record;
    written.Word = withWriterRules(record.Word);
    written.Definition = withWriterRules(record.Definition);
    return written;
}

namespace {

// The header and the bytes of count entries, the i-th being entryAt(i).
template<typename EntryAt>
WriteHeader headerOf(qsizetype count, EntryAt entryAt)
{
    qsizetype longestWord = 0;
    qsizetype longestDefinition = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const WordRecord &entry = entryAt(i);
        longestWord = std::max(longestWord, entry.Word.size());
        longestDefinition = std::max(longestDefinition, entry.Definition.size());
    }
    WriteHeader header;
    header.longestWord = clampedLength(longestWord);
    header.longestDefinition = clampedLength(longestDefinition);
    header.count = clampedLength(count);
    return header;
}

// How many entries ahead of the one being written its texts are fetched.
constexpr qsizetype prefetchDistance = 8;

template<typename EntryAt>
QByteArray bytesOf(const WriteHeader &header, qsizetype count, EntryAt entryAt)
{
    const QByteArray head = QByteArray::number(header.longestWord) + "\r\n"
        + QByteArray::number(header.longestDefinition) + "\r\n" + QByteArray::number(header.count) + "\r\n";
    // Written straight into one array sized for the whole file: a field's text takes one
    // byte per UTF-16 unit at most, exactly one unless the writer trims it or it holds
    // characters outside the 16-bit range.
    qsizetype capacity = head.size();
    for (qsizetype i = 0; i < count; ++i) {
        const WordRecord &entry = entryAt(i);
        capacity += entry.Word.size() + entry.Definition.size() + 2 * stringFieldFrame;
    }
    QByteArray bytes(capacity, Qt::Uninitialized);
    char *out = std::copy(head.cbegin(), head.cend(), bytes.data());
    for (qsizetype i = 0; i < count; ++i) {
        // Entries written in another order than the table's (a sorted save) lie scattered
        // in memory, and each would wait for its record and then its texts to come from
        // memory: they are asked for ahead, the record first, its texts once it is there.
        if (i + 2 * prefetchDistance < count)
            __builtin_prefetch(&entryAt(i + 2 * prefetchDistance));
        if (i + prefetchDistance < count) {
            __builtin_prefetch(entryAt(i + prefetchDistance).Word.constData());
            __builtin_prefetch(entryAt(i + prefetchDistance).Definition.constData());
        }
        const WordRecord &entry = entryAt(i);
        out = writeStringField(out, entry.Word);
        out = writeStringField(out, entry.Definition);
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

} // namespace

WriteHeader headerFor(const QList<WordRecord> &entries)
{
    return headerOf(entries.size(), [&](qsizetype i) -> const WordRecord & { return entries.at(i); });
}

WriteHeader headerFor(const QList<WordRecord> &table, const QList<int> &positions)
{
    return headerOf(positions.size(), [&](qsizetype i) -> const WordRecord & { return table.at(positions.at(i)); });
}

QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &entries)
{
    return bytesOf(header, entries.size(), [&](qsizetype i) -> const WordRecord & { return entries.at(i); });
}

QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &table, const QList<int> &positions)
{
    return bytesOf(header, positions.size(),
                   [&](qsizetype i) -> const WordRecord & { return table.at(positions.at(i)); });
}

void write(const QString &path, const WriteHeader &header, const QList<WordRecord> &entries)
{
    writeBytes(path, serialize(header, entries));
}

void write(const QString &path, const WriteHeader &header, const QList<WordRecord> &table,
           const QList<int> &positions)
{
    writeBytes(path, serialize(header, table, positions));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a write cut short (a full disk) shows in write()'s count: a buffered
    // flush at commit() passes a short write over and would rename a cut file into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure::fileAccess(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        throw Failure::fileAccess(path, reason);
    }
    if (!file.commit())
        throw Failure::fileAccess(path, file.errorString());
}

QList<int> alphabeticalOrder(const QStringList &words)
{
    QList<QStringView> views;
    views.reserve(words.size());
    for (const QString &word : words)
        views.append(word);
    return alphabeticalOrder(views);
}

QList<int> alphabeticalOrder(const QList<QStringView> &words)
{
    // Case is folded once per word rather than at every comparison, as QString::compare
    // folds it: each UTF-16 unit on its own, except that a low surrogate after a high one
    // stands for their whole code point. All folded words go into one buffer.
    qsizetype units = 0;
    for (const QStringView word : words)
        units += word.size();
    std::u32string folded(units, U'\0');
    QList<qsizetype> starts;
    starts.reserve(words.size() + 1);
    qsizetype end = 0;
    for (qsizetype w = 0; w < words.size(); ++w) {
        // The texts lie apart in memory: those ahead are asked for while this one is folded.
        if (w + prefetchDistance < words.size())
            __builtin_prefetch(words.at(w + prefetchDistance).data());
        const QStringView word = words.at(w);
        starts.append(end);
        char16_t previous = 0;
        for (const QChar c : word) {
            char32_t unit = c.unicode();
            if (unit < 0x80) {
                // ASCII folds to lower case and nothing else; no table is needed.
                if (unit >= U'A' && unit <= U'Z')
                    unit += U'a' - U'A';
            } else {
                if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous))
                    unit = QChar::surrogateToUcs4(previous, c.unicode());
                unit = QChar::toCaseFolded(unit);
            }
            previous = c.unicode();
            folded[end++] = unit;
        }
    }
    starts.append(end);
    const auto foldedWord = [&](int i) {
        return std::u32string_view(folded).substr(starts.at(i), starts.at(i + 1) - starts.at(i));
    };

    // Most comparisons are settled by a key of the first four folded units, 16 bits each
    // (a word's end counts as 0, at or below every character); the rest by the whole
    // folded words, and equal words by their position, so the order is stable. A unit of
    // 0xFFFF or more (a folded surrogate pair) counts as 0xFFFF and ends the key: two such
    // units, which the key cannot tell apart, then leave the order to the full comparison.
    struct SortItem
    {
        quint64 key = 0;
        int index = 0;
    };
    QList<SortItem> items(words.size());
    for (int i = 0; i < words.size(); ++i) {
        const std::u32string_view word = foldedWord(i);
        quint64 key = 0;
        bool ended = false;
        for (std::size_t u = 0; u < 4; ++u) {
            quint64 part = 0;
            if (!ended && u < word.size()) {
                part = std::min<char32_t>(word[u], 0xFFFF);
                ended = part == 0xFFFF;
            }
            key = (key << 16) | part;
        }
        items[i] = {key, i};
    }
    std::sort(items.begin(), items.end(), [&](const SortItem &a, const SortItem &b) {
        if (a.key != b.key)
            return a.key < b.key;
        const int order = foldedWord(a.index).compare(foldedWord(b.index));
        return order != 0 ? order < 0 : a.index < b.index;
    });

    QList<int> order;
    order.reserve(items.size());
    for (const SortItem &item : items)
        order.append(item.index);
    return order;
}

} // namespace WordListFormat
