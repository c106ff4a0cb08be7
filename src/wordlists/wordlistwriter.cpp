#include "wordlistwriter.h"

#include "diagnostics/failure.h"
#include "gametext.h"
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

// The two encodings of a list's texts. Windows-1252 holds one byte per UTF-16 unit at
// most and fails on a character it cannot hold; UTF-8 holds every text.
struct Windows1252Text
{
    static constexpr qsizetype mostBytesPerUnit = 1;
    static constexpr QByteArrayView start{};
    static char *encode(char *out, QStringView text) { return encodeInto(out, text, underWriterRules); }
};

struct Utf8Text
{
    static constexpr qsizetype mostBytesPerUnit = mostUtf8BytesPerUnit;
    // The byte order mark that tells every reader of lists that the file is UTF-8.
    static constexpr QByteArrayView start{"\xEF\xBB\xBF"};
    static char *encode(char *out, QStringView text) { return encodeUtf8Into(out, text, underWriterRules); }
};

// Writes text as a string field under the writer's rules, line end included; returns
// the end of what was written, or null when the encoding cannot hold the text.
template<typename Encoding>
char *writeStringField(char *out, const QString &text)
{
    *out++ = '"';
    out = Encoding::encode(out, keptByWriter(text));
    if (!out)
        return nullptr;
    *out++ = '"';
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

template<typename Encoding>
char *writeEntry(char *out, const WordRecord &entry)
{
    out = writeStringField<Encoding>(out, entry.Word);
    return out ? writeStringField<Encoding>(out, entry.Definition) : nullptr;
}

// The most bytes an entry can take.
template<typename Encoding>
qsizetype mostBytesOf(const WordRecord &entry)
{
    return (entry.Word.size() + entry.Definition.size()) * Encoding::mostBytesPerUnit + 2 * stringFieldFrame;
}

// Bytes written straight into one array that grows as needed: room for the most an
// entry can take is made before it is written.
class Output
{
public:
    explicit Output(qsizetype capacity)
        : m_bytes(capacity, Qt::Uninitialized)
    {
    }

    char *end() { return m_bytes.data() + m_size; }
    const char *constData() const { return m_bytes.constData(); }
    qsizetype size() const { return m_size; }

    // Makes room for more bytes after end().
    void reserveMore(qsizetype more)
    {
        if (m_size + more > m_bytes.size())
            m_bytes.resize(std::max(m_size + more, 2 * m_bytes.size()));
    }
    void append(QByteArrayView bytes)
    {
        reserveMore(bytes.size());
        m_size = std::copy(bytes.begin(), bytes.end(), end()) - m_bytes.constData();
    }
    // Takes the end of what was written after end(); false when it is null.
    bool advanceTo(const char *to)
    {
        if (!to)
            return false;
        m_size = to - m_bytes.constData();
        return true;
    }
    QByteArray take() &&
    {
        m_bytes.truncate(m_size);
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_size = 0;
};

// What an encoding first takes room for: all of it for Windows-1252, whose bound is
// close; for UTF-8 as much as a text mostly of ASCII takes, grown as its entries need.
template<typename Encoding>
qsizetype firstCapacity(qsizetype mostOneByteEach)
{
    return Encoding::mostBytesPerUnit == 1 ? mostOneByteEach : mostOneByteEach + mostOneByteEach / 4;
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

// The longest of texts as the game counts them. A text is counted only when it has more
// UTF-16 units than the longest so far, since it counts no more than its units.
class Longest
{
public:
    void take(const QString &text)
    {
        if (text.size() > m_length)
            m_length = std::max(m_length, GameText::length(text));
    }
    qsizetype length() const { return m_length; }

private:
    qsizetype m_length = 0;
};

template<typename Encoding>
std::optional<QByteArray> serializeIn(const WriteHeader &header, const QList<WordRecord> &entries)
{
    qsizetype oneByteEach = 0;
    for (const WordRecord &entry : entries)
        oneByteEach += mostBytesOf<Windows1252Text>(entry);
    const QByteArray head = headerBytes(header);
    Output output(Encoding::start.size() + head.size() + firstCapacity<Encoding>(oneByteEach));
    output.append(Encoding::start);
    output.append(head);
    for (const WordRecord &entry : entries) {
        output.reserveMore(mostBytesOf<Encoding>(entry));
        if (!output.advanceTo(writeEntry<Encoding>(output.end(), entry)))
            return std::nullopt;
    }
    return std::move(output).take();
}

template<typename Encoding>
std::optional<QByteArray> serializeIn(const WriteHeader &header, const QList<WordRecord> &table,
                                      const QList<int> &positions)
{
    // Entries saved in another order than the table's (alphabetically) lie scattered in
    // memory, and encoding them in the file's order would wait on memory for every text.
    // So the entries listed are encoded in the table's order, which reads the texts
    // straight through, and their bytes are then copied in the file's order.
    QList<bool> listed(table.size());
    qsizetype oneByteEach = 0;
    for (const int position : positions) {
        if (!listed.at(position)) {
            listed[position] = true;
            oneByteEach += mostBytesOf<Windows1252Text>(table.at(position));
        }
    }
    Output encoded(firstCapacity<Encoding>(oneByteEach));
    // The bytes of slot are encoded[pieceStart[slot], pieceStart[slot + 1]) when listed.
    QList<qsizetype> pieceStart(table.size() + 1);
    for (qsizetype slot = 0; slot < table.size(); ++slot) {
        pieceStart[slot] = encoded.size();
        if (listed.at(slot)) {
            encoded.reserveMore(mostBytesOf<Encoding>(table.at(slot)));
            if (!encoded.advanceTo(writeEntry<Encoding>(encoded.end(), table.at(slot))))
                return std::nullopt;
        }
    }
    pieceStart[table.size()] = encoded.size();

    const QByteArray head = headerBytes(header);
    qsizetype size = Encoding::start.size() + head.size();
    for (const int position : positions)
        size += pieceStart.at(position + 1) - pieceStart.at(position);
    QByteArray bytes(size, Qt::Uninitialized);
    char *to = std::copy(Encoding::start.begin(), Encoding::start.end(), bytes.data());
    to = std::copy(head.cbegin(), head.cend(), to);
    const char *pieces = encoded.constData();
    for (qsizetype i = 0; i < positions.size(); ++i) {
        // The pieces lie apart: those ahead are asked for from memory while this one is copied.
        if (i + prefetchDistance < positions.size()) {
            const char *next = pieces + pieceStart.at(positions.at(i + prefetchDistance));
            __builtin_prefetch(next);
            __builtin_prefetch(next + 64);
            __builtin_prefetch(next + 128);
        }
        const int position = positions.at(i);
        to = std::copy(pieces + pieceStart.at(position), pieces + pieceStart.at(position + 1), to);
    }
    return bytes;
}

} // namespace

WriteHeader headerFor(const QList<WordRecord> &entries)
{
    Longest word;
    Longest definition;
    for (const WordRecord &entry : entries) {
        word.take(entry.Word);
        definition.take(entry.Definition);
    }
    return headerWith(word.length(), definition.length(), entries.size());
}

WriteHeader headerFor(const QList<WordRecord> &table, const QList<int> &positions)
{
    // The longest texts do not depend on the order: the table is visited in its own
    // order, which reads its memory straight through, looking at the entries listed.
    QList<bool> listed(table.size());
    for (const int position : positions)
        listed[position] = true;
    Longest word;
    Longest definition;
    for (qsizetype slot = 0; slot < table.size(); ++slot) {
        if (listed.at(slot)) {
            word.take(table.at(slot).Word);
            definition.take(table.at(slot).Definition);
        }
    }
    return headerWith(word.length(), definition.length(), positions.size());
}

// A list is written in Windows-1252 whenever that holds its texts, so the lists of old
// copies of the program keep their bytes; the first text it cannot hold sends the whole
// list to UTF-8.
QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &entries)
{
    if (std::optional<QByteArray> bytes = serializeIn<Windows1252Text>(header, entries))
        return *std::move(bytes);
    return *serializeIn<Utf8Text>(header, entries);
}

QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &table, const QList<int> &positions)
{
    if (std::optional<QByteArray> bytes = serializeIn<Windows1252Text>(header, table, positions))
        return *std::move(bytes);
    return *serializeIn<Utf8Text>(header, table, positions);
}

std::optional<QByteArray> serializeAsWindows1252(const WriteHeader &header, const QList<WordRecord> &entries)
{
    return serializeIn<Windows1252Text>(header, entries);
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
