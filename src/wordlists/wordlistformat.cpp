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

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

QString readAllOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            throw Failure::fileNotFound(path);
        throw Failure::fileAccess(path, file.errorString());
    }
    return decode(file.readAll());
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

FieldReader::FieldReader(QString text)
    : m_text(std::move(text))
{
}

bool FieldReader::atEnd() const
{
    // Trailing blanks and empty lines hold no field.
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        if (!isBlank(m_text[i]) && !isLineEnd(m_text[i]))
            return false;
    }
    return true;
}

std::optional<QString> FieldReader::readField()
{
    const qsizetype size = m_text.size();
    // Blanks before a field, and empty lines between fields, are skipped.
    while (m_pos < size && (isBlank(m_text[m_pos]) || isLineEnd(m_text[m_pos])))
        ++m_pos;
    if (m_pos >= size)
        return std::nullopt;

    auto consumeLineEnd = [&] {
        if (m_text[m_pos] == u'\r' && m_pos + 1 < size && m_text[m_pos + 1] == u'\n')
            m_pos += 2;
        else
            ++m_pos;
    };

    QString field;
    if (m_text[m_pos] == u'"') {
        const qsizetype begin = m_pos + 1;
        qsizetype end = begin;
        // A quote left open ends at its line end, so one damaged field cannot swallow the file.
        while (end < size && m_text[end] != u'"' && !isLineEnd(m_text[end]))
            ++end;
        field = m_text.mid(begin, end - begin);
        m_pos = end;
        if (m_pos < size && m_text[m_pos] == u'"')
            ++m_pos;
        while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype begin = m_pos;
        while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        field = m_text.mid(begin, m_pos - begin);
    }
    if (m_pos < size) {
        if (m_text[m_pos] == u',')
            ++m_pos;
        else
            consumeLineEnd();
    }
    return field;
}

std::optional<qint16> FieldReader::readNumber()
{
    const auto field = readField();
    if (!field)
        return std::nullopt;
    return NumberText::toInt16(*field);
}

QString decode(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? highControls[b - 0x80] : char16_t(b));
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

bool isCurrentFormat(const QString &path)
{
    return hasNumericFirstField(readAllOf(path));
}

Contents parse(const QString &text)
{
    Contents contents;
    FieldReader reader(text);
    contents.header.longestWord = reader.readNumber();
    contents.header.longestDefinition = reader.readNumber();
    contents.header.count = reader.readNumber();
    if (contents.header.count && *contents.header.count > 0)
        contents.pairs.reserve(*contents.header.count);
    while (!reader.atEnd()) {
        // A field missing at the end of the file leaves that text empty.
        QString word = reader.readField().value_or(QString());
        QString definition = reader.readField().value_or(QString());
        contents.pairs.append({std::move(word), std::move(definition)});
    }
    return contents;
}

Contents read(const QString &path)
{
    return parse(readAllOf(path));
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
