#include "wordlistwriter.h"

#include "diagnostics/failure.h"
#include "filename.h"
#include "gametext.h"
#include "listfile.h"
#include "fieldreader.h"
#include "wordlistformat_p.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
namespace {

// bytes with the list's language after the closing quote of the first definition (see
// listLanguageTag()): a list of no language set, or of no entry, is written as older
// copies of the program write it.
QByteArray withLanguage(QByteArray bytes, const WriteHeader &header)
{
    if (header.language.isEmpty()
        || languageInSkippedText(QString(QLatin1StringView(listLanguageTag) + header.language)) != header.language)
        return bytes;
    // The header's three lines, then the first word's line: the writer puts each field on
    // a line of its own and no text holds a line end.
    qsizetype pos = 0;
    for (int line = 0; line < 5 && pos >= 0; ++line) {
        pos = bytes.indexOf("\r\n", pos);
        if (pos >= 0 && line < 4)
            pos += 2;
    }
    if (pos < 0)
        return bytes;
    bytes.insert(pos, QByteArray(" ") + listLanguageTag + header.language.toLatin1());
    return bytes;
}

} // namespace

QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &entries)
{
    if (std::optional<QByteArray> bytes = serializeIn<Windows1252Text>(header, entries))
        return withLanguage(*std::move(bytes), header);
    return withLanguage(*serializeIn<Utf8Text>(header, entries), header);
}

QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &table, const QList<int> &positions)
{
    if (std::optional<QByteArray> bytes = serializeIn<Windows1252Text>(header, table, positions))
        return withLanguage(*std::move(bytes), header);
    return withLanguage(*serializeIn<Utf8Text>(header, table, positions), header);
}

std::optional<QByteArray> serializeAsWindows1252(const WriteHeader &header, const QList<WordRecord> &entries)
{
    if (std::optional<QByteArray> bytes = serializeIn<Windows1252Text>(header, entries))
        return withLanguage(*std::move(bytes), header);
    return std::nullopt;
}

namespace {
void refuseTooMany(qsizetype count);
void refuseTooLong(const WordRecord &entry, qsizetype number);
} // namespace

void write(const QString &path, const WriteHeader &header, const QList<WordRecord> &entries)
{
    refuseTooMany(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        refuseTooLong(entries.at(i), i + 1);
    writeBytes(path, serialize(header, entries));
}

void write(const QString &path, const WriteHeader &header, const QList<WordRecord> &table,
           const QList<int> &positions)
{
    refuseTooMany(positions.size());
    for (qsizetype i = 0; i < positions.size(); ++i)
        refuseTooLong(table.at(positions.at(i)), i + 1);
    writeBytes(path, serialize(header, table, positions));
}

namespace {


// The failure number of a value beyond the range of its type: a count past 16 bits.
constexpr int overflowNumber = 6;

void refuseTooMany(qsizetype count)
{
    if (count > largestEntryCount)
        throw Failure(overflowNumber, tooManyEntriesMessage(count));
}

// A text whose field would take more bytes than any reader takes (fitsInField()) is not
// written. Measured in UTF-8, which takes at least as many bytes as Windows-1252; only a
// text of more units than a field's bytes over three can take that many.
void refuseTooLong(const WordRecord &entry, qsizetype number)
{
    for (const auto &[text, name] : {std::pair{&entry.Word, QCoreApplication::translate("WordListFormat", "word")}, std::pair{&entry.Definition, QCoreApplication::translate("WordListFormat", "definition")}}) {
        if (text->size() * mostUtf8BytesPerUnit <= largestFieldBytes)
            continue;
        const qsizetype bytes = keptByWriter(*text).toUtf8().size();
        if (!fitsInField(bytes)) {
            throw Failure(overflowNumber,
                          QCoreApplication::translate("WordListFormat", "Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most "
                             "%4 (32767 characters); nothing was written. Shorten it before saving.")
                              .arg(QString::number(number), name, QString::number(bytes),
                                   QString::number(largestFieldBytes)));
        }
    }
}

// The folder part of a file name's bytes.
QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : file.left(slash);
}

// Writes all of bytes to handle; false with errno set when the system took fewer.
bool writeAll(int handle, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(handle, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// A file that cannot be created in its folder: the message names the folder, which is
// what refused (the file itself may well be writable).
Failure folderFailure(const QString &path, const QByteArray &folder, int error)
{
    const QString folderName = FileName::fromNative(folder);
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    if (error == ENOENT || error == ENOTDIR)
        return Failure(Failure::PathNotFound, QCoreApplication::translate("WordListFormat", "%1 cannot be saved: the folder %2 does not exist").arg(path, folderName));
    if (error == EACCES || error == EPERM || error == EROFS) {
        return Failure(Failure::PermissionDenied,
                       QCoreApplication::translate("WordListFormat", "%1 cannot be saved: no file can be written in the folder %2 (%3)").arg(path, folderName, reason));
    }
    return Failure::fromErrno(path, error);
}

// A file with a second name (a hard link) is rewritten in place, so that every name
// keeps showing the same list. The space is taken first, so a full disk fails before
// a byte of the old list is touched.
void writeInPlace(const QString &path, const QByteArray &native, const QByteArray &bytes)
{
    const int handle = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
    if (handle < 0)
        throw Failure::fromErrno(path, errno);
    const auto fail = [&](int error) {
        ::close(handle);
        return Failure::fromErrno(path, error);
    };
    const int reserved = ::posix_fallocate(handle, 0, off_t(bytes.size()));
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
        throw fail(reserved);
    if (!writeAll(handle, bytes))
        throw fail(errno);
    if (::ftruncate(handle, off_t(bytes.size())) != 0 || ::fsync(handle) != 0)
        throw fail(errno);
    if (::close(handle) != 0)
        throw Failure::fromErrno(path, errno);
}

} // namespace

QString tooManyEntriesMessage(qsizetype count)
{
    return QCoreApplication::translate("WordListFormat", "A word list holds at most %1 entries; this one has %2. Delete some entries before saving.")
        .arg(largestEntryCount)
        .arg(count);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // What no reader would take is not written: the old file stays as it was.
    if (!fitsInList(bytes.size())) {
        throw Failure(overflowNumber,
                      QCoreApplication::translate("WordListFormat", "%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes "
                         "(its characters take several bytes each); nothing was written. Delete some entries or "
                         "shorten their texts.")
                          .arg(path, QString::number(bytes.size()), QString::number(listSizeLimit())));
    }
    checkWritableTarget(path);
    // The bytes of the name, as the system has them, and the file a link points to.
    QByteArray native = FileName::toNative(path);
    if (char *resolved = ::realpath(native.constData(), nullptr)) {
        native = resolved;
        ::free(resolved);
    }
    struct stat replaced {};
    const bool replaces = ::stat(native.constData(), &replaced) == 0;
    if (replaces && replaced.st_nlink > 1) {
        writeInPlace(path, native, bytes);
        return;
    }

    // A complete new file beside the old one takes its place in one step, so a save that
    // fails leaves the old list as it was.
    const QByteArray folder = folderOf(native);
    QByteArray temporary = folder + "/.hangman-save-XXXXXX";
    const int handle = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (handle < 0)
        throw folderFailure(path, folder, errno);
    const auto fail = [&](int error) {
        ::close(handle);
        ::unlink(temporary.constData());
        return Failure::fromErrno(path, error);
    };
    if (replaces) {
        // The new file takes the place of the old one with its owner and permissions; an
        // owner that cannot be given (not running as root) stays the writer's.
        if (::fchown(handle, replaced.st_uid, replaced.st_gid) != 0 && ::fchown(handle, uid_t(-1), replaced.st_gid) != 0) {
            // The group cannot be given either: the file keeps the writer's.
        }
        if (::fchmod(handle, replaced.st_mode & 07777) != 0) {
            // The permissions stay those of a new file.
        }
    } else {
        // A new list gets the permissions any new file gets.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(handle, 0666 & ~mask) != 0) {
            // It stays readable and writable by its owner only.
        }
    }
    if (!writeAll(handle, bytes) || ::fsync(handle) != 0)
        throw fail(errno);
    if (::close(handle) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        throw Failure::fromErrno(path, error);
    }
    if (::rename(temporary.constData(), native.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        throw Failure::fromErrno(path, error);
    }
}

} // namespace WordListFormat
