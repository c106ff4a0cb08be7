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

QString stringField(const QString &text)
{
    return u'"' % text % u'"';
}

QString withoutLineBreaks(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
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
qsizetype BasicFieldReader<Text>::find(char unit, qsizetype &next, qsizetype from) const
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
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the 16-bit range is one character, so it becomes one "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const int byte = byteFor(c.unicode());
        bytes.append(byte < 0 ? '?' : char(byte));
    }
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
    // A string field has no way to hold a double quote, in the word no more than in the definition.
    written.Word = trimSpaces(withoutLineBreaks(QString(record.Word).replace(u'"', u'\'')));
    written.Definition = trimSpaces(withoutLineBreaks(QString(record.Definition).replace(u'"', u'\'')));
    return written;
}

WriteHeader headerFor(const QList<WordRecord> &entries)
{
    WriteHeader header;
    qsizetype longestWord = 0;
    qsizetype longestDefinition = 0;
    for (const WordRecord &entry : entries) {
        longestWord = std::max(longestWord, entry.Word.size());
        longestDefinition = std::max(longestDefinition, entry.Definition.size());
    }
    header.longestWord = clampedLength(longestWord);
    header.longestDefinition = clampedLength(longestDefinition);
    header.count = clampedLength(entries.size());
    return header;
}

QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &entries)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text.reserve(32 + entries.size() * 64);
    text += QString::number(header.longestWord) % crlf
        % QString::number(header.longestDefinition) % crlf
        % QString::number(header.count) % crlf;
    for (const WordRecord &entry : entries) {
        const WordRecord written = applyWriterRules(entry);
        text += stringField(written.Word) % crlf % stringField(written.Definition) % crlf;
    }
    return encode(text);
}

void write(const QString &path, const WriteHeader &header, const QList<WordRecord> &entries)
{
    writeBytes(path, serialize(header, entries));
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
    QList<int> order(words.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&words](int a, int b) {
        return QString::compare(words.at(a), words.at(b), Qt::CaseInsensitive) < 0;
    });
    return order;
}

} // namespace WordListFormat
