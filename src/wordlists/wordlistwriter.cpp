#include "wordlistwriter.h"

#include "diagnostics/failure.h"
#include "wordlistformat_p.h"

#include <QSaveFile>
#include <QStringBuilder>

#include <algorithm>
#include <limits>

namespace WordListFormat {

namespace {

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

} // namespace WordListFormat
