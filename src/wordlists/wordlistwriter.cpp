#include "wordlistwriter.h"

#include "diagnostics/failure.h"
#include "listfile.h"
#include "wordlistformat_p.h"

#include <QFile>
#include <QSaveFile>
#include <QStringBuilder>

#include <algorithm>
#include <cerrno>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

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
    return trimmedBy(text, trimmedByWriter);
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

// The header of count entries whose longest texts are given.
WriteHeader headerWith(qsizetype longestWord, qsizetype longestDefinition, qsizetype count)
{
    WriteHeader header;
    header.longestWord = clampedLength(longestWord);
    header.longestDefinition = clampedLength(longestDefinition);
    header.count = clampedLength(count);
    return header;
}

// The header's lines.
QByteArray headerBytes(const WriteHeader &header)
{
    return QByteArray::number(header.longestWord) + "\r\n" + QByteArray::number(header.longestDefinition) + "\r\n"
        + QByteArray::number(header.count) + "\r\n";
}

// The most bytes an entry can take: a field's text takes one byte per UTF-16 unit at
// most, exactly one unless the writer trims it or it holds characters outside the
// 16-bit range.
qsizetype mostBytesOf(const WordRecord &entry)
{
    return entry.Word.size() + entry.Definition.size() + 2 * stringFieldFrame;
}

char *writeEntry(char *out, const WordRecord &entry)
{
    out = writeStringField(out, entry.Word);
    return writeStringField(out, entry.Definition);
}

} // namespace

WriteHeader headerFor(const QList<WordRecord> &entries)
{
    qsizetype longestWord = 0;
    qsizetype longestDefinition = 0;
    for (const WordRecord &entry : entries) {
        longestWord = std::max(longestWord, entry.Word.size());
        longestDefinition = std::max(longestDefinition, entry.Definition.size());
    }
    return headerWith(longestWord, longestDefinition, entries.size());
}

WriteHeader headerFor(const QList<WordRecord> &table, const QList<int> &positions)
{
    // The longest texts do not depend on the order: the table is visited in its own
    // order, which reads its memory straight through, looking at the entries listed.
    QList<bool> listed(table.size());
    for (const int position : positions)
        listed[position] = true;
    qsizetype longestWord = 0;
    qsizetype longestDefinition = 0;
    for (qsizetype slot = 0; slot < table.size(); ++slot) {
        if (listed.at(slot)) {
            longestWord = std::max(longestWord, table.at(slot).Word.size());
            longestDefinition = std::max(longestDefinition, table.at(slot).Definition.size());
        }
    }
    return headerWith(longestWord, longestDefinition, positions.size());
}

QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &entries)
{
    const QByteArray head = headerBytes(header);
    qsizetype capacity = head.size();
    for (const WordRecord &entry : entries)
        capacity += mostBytesOf(entry);
    // Written straight into one array sized for the whole file.
    QByteArray bytes(capacity, Qt::Uninitialized);
    char *out = std::copy(head.cbegin(), head.cend(), bytes.data());
    for (const WordRecord &entry : entries)
        out = writeEntry(out, entry);
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &table, const QList<int> &positions)
{
    // Entries saved in another order than the table's (alphabetically) lie scattered in
    // memory, and encoding them in the file's order would wait on memory for every text.
    // So the entries listed are encoded in the table's order, which reads the texts
    // straight through, and their bytes are then copied in the file's order.
    QList<bool> listed(table.size());
    qsizetype capacity = 0;
    for (const int position : positions) {
        if (!listed.at(position)) {
            listed[position] = true;
            capacity += mostBytesOf(table.at(position));
        }
    }
    QByteArray encoded(capacity, Qt::Uninitialized);
    // The bytes of slot are encoded[pieceStart[slot], pieceStart[slot + 1]) when listed.
    QList<qsizetype> pieceStart(table.size() + 1);
    char *out = encoded.data();
    for (qsizetype slot = 0; slot < table.size(); ++slot) {
        pieceStart[slot] = out - encoded.constData();
        if (listed.at(slot))
            out = writeEntry(out, table.at(slot));
    }
    pieceStart[table.size()] = out - encoded.constData();

    const QByteArray head = headerBytes(header);
    qsizetype size = head.size();
    for (const int position : positions)
        size += pieceStart.at(position + 1) - pieceStart.at(position);
    QByteArray bytes(size, Qt::Uninitialized);
    char *to = std::copy(head.cbegin(), head.cend(), bytes.data());
    for (qsizetype i = 0; i < positions.size(); ++i) {
        // The pieces lie apart: those ahead are asked for from memory while this one is copied.
        if (i + prefetchDistance < positions.size()) {
            const char *next = encoded.constData() + pieceStart.at(positions.at(i + prefetchDistance));
            __builtin_prefetch(next);
            __builtin_prefetch(next + 64);
            __builtin_prefetch(next + 128);
        }
        const int position = positions.at(i);
        const char *piece = encoded.constData() + pieceStart.at(position);
        to = std::copy(piece, encoded.constData() + pieceStart.at(position + 1), to);
    }
    return bytes;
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

namespace {

// The system's own reason when there is one ("No space left on device"), else Qt's.
Failure failureOf(const QString &path, int error, const QFileDevice &file)
{
    return error != 0 ? Failure::fromErrno(path, error) : Failure::fileAccess(path, file.errorString());
}

} // namespace

void writeBytes(const QString &path, const QByteArray &bytes)
{
    checkWritableTarget(path);
    struct stat replaced {};
    const bool replaces = ::stat(QFile::encodeName(path).constData(), &replaced) == 0;

    QSaveFile file(path);
    // Unbuffered, so a write cut short (a full disk) shows in write()'s count: a buffered
    // flush at commit() passes a short write over and would rename a cut file into place.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failureOf(path, errno, file);
    if (replaces) {
        // The new file takes the place of the old one with its owner and permissions; an
        // owner that cannot be given (not running as root) stays the writer's.
        const int handle = file.handle();
        if (::fchown(handle, replaced.st_uid, replaced.st_gid) != 0 && ::fchown(handle, uid_t(-1), replaced.st_gid) != 0) {
            // The group cannot be given either: the file keeps the writer's.
        }
        if (::fchmod(handle, replaced.st_mode & 07777) != 0) {
            // The permissions stay those a new file gets.
        }
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int error = errno;
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        throw error != 0 ? Failure::fromErrno(path, error) : Failure::fileAccess(path, reason);
    }
    errno = 0;
    if (!file.commit())
        throw failureOf(path, errno, file);
}

} // namespace WordListFormat
