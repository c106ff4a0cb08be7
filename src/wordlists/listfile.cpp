#include "listfile.h"

#include "diagnostics/failure.h"
#include "fieldreader.h"
#include "filename.h"
#include "listkind.h"
#include "oldlistconverter.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WordListFormat {

namespace {

// The limit a test has lowered fitsInList() to; largestListBytes when none has.
qint64 currentListSizeLimit = largestListBytes;

// The reason is the same for a file and for a stream, read or written: no list is larger.
QString largestListReason()
{
    return QCoreApplication::translate("WordListFormat", "a word list file is at most %1 bytes").arg(listSizeLimit());
}

Failure tooLarge(const QString &name, qint64 size)
{
    return Failure::invalidFileFormat(tooLargeMessage(name, size));
}

Failure streamTooLarge(const QString &name)
{
    return Failure::invalidFileFormat(QCoreApplication::translate("WordListFormat", "%1 holds more bytes than a word list can: %2").arg(name, largestListReason()));
}

// What a file that is no regular file is, for a message.
Failure notRegular(const QString &path, mode_t mode)
{
    if (S_ISDIR(mode))
        return Failure::invalidFileFormat(QCoreApplication::translate("WordListFormat", "%1 is a folder, not a file").arg(path));
    return Failure::invalidFileFormat(
        QCoreApplication::translate("WordListFormat", "%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read").arg(path));
}

// Whether the folder that would hold path exists.
bool folderExists(const QString &path)
{
    QByteArray folder = FileName::toNative(path);
    const qsizetype slash = folder.lastIndexOf('/');
    folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : folder.left(slash);
    struct stat status {};
    return ::stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The failure for a path that could not be opened: a missing file is told apart from
// a missing folder, as a file that may yet be created from one that cannot.
Failure openFailure(const QString &path, int error)
{
    if (error == ENOENT && !folderExists(path))
        return Failure(Failure::PathNotFound, QCoreApplication::translate("WordListFormat", "%1: the folder does not exist").arg(path));
    if (error == ENOENT)
        return Failure::fileNotFound(path);
    return Failure::fromErrno(path, error);
}

// A file opened for reading without waiting on it (a pipe with no writer cannot hold the
// reader), and what it is, looked at before a byte is read.
struct OpenedFile
{
    int fd = -1;
    struct stat status {};
};

// Opens path and looks at it: refuses what is not a regular file, or is larger than any
// list. The caller closes the handle.
OpenedFile lookAt(const QString &path)
{
    const QByteArray name = FileName::toNative(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw openFailure(path, errno);
    struct stat status {};
    const bool looked = ::fstat(fd, &status) == 0;
    const int error = errno;
    const auto refuse = [fd](const Failure &failure) {
        ::close(fd);
        return failure;
    };
    if (!looked)
        throw refuse(Failure::fromErrno(path, error));
    if (!S_ISREG(status.st_mode))
        throw refuse(notRegular(path, status.st_mode));
    if (!fitsInList(status.st_size))
        throw refuse(tooLarge(path, status.st_size));
    return {fd, status};
}

// Whether the start of a file, head, already shows that the file is no list, so that
// nothing more needs reading: a file of the old format is refused here too when it holds
// more records than a list can.
bool headShowsNoList(const QByteArray &head, const QString &path, qint64 size)
{
    switch (listKind(head)) {
    case ListKind::NotAList:
        return true;
    case ListKind::OldList:
        OldListConverter::checkRecordCount(path, size);
        return false;
    case ListKind::WordList:
        return false;
    }
    return false;
}

} // namespace

bool fitsInList(qint64 size)
{
    return size <= currentListSizeLimit;
}

qint64 listSizeLimit()
{
    return currentListSizeLimit;
}

LowerListSizeLimit::LowerListSizeLimit(qint64 limit)
    : m_previous(currentListSizeLimit)
{
    currentListSizeLimit = std::min(limit, currentListSizeLimit);
}

LowerListSizeLimit::~LowerListSizeLimit()
{
    currentListSizeLimit = m_previous;
}

QString tooLargeMessage(const QString &name, qint64 size)
{
    return QCoreApplication::translate("WordListFormat", "%1 is %2 bytes, too large for a word list: %3").arg(name, QString::number(size), largestListReason());
}

void checkListFile(const QString &path)
{
    ::close(lookAt(path).fd);
}

void openListFile(QFile &file, const QString &path)
{
    file.close();
    const auto [fd, status] = lookAt(path);

    // A regular file opens without waiting. A name Qt can spell is opened by name, so that
    // the file keeps its name, and must be the file that was looked at; one that holds a
    // byte that is no UTF-8 is read through the handle that was looked at.
    if (FileName::holdsRawBytes(path)) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            throw Failure::fileAccess(path, file.errorString());
        }
    } else {
        ::close(fd);
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Failure::fileAccess(path, file.errorString());
        struct stat opened {};
        if (::fstat(file.handle(), &opened) != 0 || opened.st_dev != status.st_dev || opened.st_ino != status.st_ino) {
            file.close();
            throw Failure::invalidFileFormat(QCoreApplication::translate("WordListFormat", "%1 changed while it was opened").arg(path));
        }
    }
}

namespace {

// Reads the rest of file onto bytes; size is the file's size when it was opened.
void readRest(QFile &file, const QString &path, QByteArray &bytes, qint64 size)
{
    // Read in blocks rather than to the end at once: a file that another program makes
    // grow while it is read is given up as soon as it is larger than any list.
    bytes.reserve(qsizetype(size) + 1);
    constexpr qint64 block = 1 << 20;
    for (QByteArray read = file.read(block); !read.isEmpty(); read = file.read(block)) {
        bytes += read;
        if (!fitsInList(bytes.size()))
            throw streamTooLarge(path);
    }
}

} // namespace

QByteArray readListFile(QFile &file, const QString &path, bool whole)
{
    openListFile(file, path);
    struct stat status {};
    ::fstat(file.handle(), &status);
    QByteArray bytes = file.read(listHeadBytes);
    if (file.error() == QFileDevice::NoError && bytes.size() == listHeadBytes && !file.atEnd()
        && (whole || !headShowsNoList(bytes, path, status.st_size)))
        readRest(file, path, bytes, status.st_size);
    if (file.error() != QFileDevice::NoError)
        throw Failure::fileAccess(path, file.errorString());
    return bytes;
}

ListStart readListStart(QFile &file, const QString &path)
{
    openListFile(file, path);
    struct stat status {};
    ::fstat(file.handle(), &status);
    ListStart start;
    start.bytes = file.read(listHeadBytes);
    if (file.error() != QFileDevice::NoError)
        throw Failure::fileAccess(path, file.errorString());
    start.whole = start.bytes.size() < listHeadBytes || file.atEnd();
    if (!start.whole) {
        if (headShowsNoList(start.bytes, path, status.st_size))
            return start;
        // A list is told by its first field: when the head holds all of it, the rest
        // cannot change what it is.
        ByteFieldReader reader(start.bytes);
        if (reader.readField() && !reader.atTextEnd() && listKind(start.bytes) == ListKind::WordList) {
            start.kind = ListKind::WordList;
            return start;
        }
        readRest(file, path, start.bytes, status.st_size);
        if (file.error() != QFileDevice::NoError)
            throw Failure::fileAccess(path, file.errorString());
        start.whole = true;
    }
    start.kind = listKind(start.bytes);
    return start;
}

QByteArray readListFile(const QString &path, bool whole)
{
    QFile file;
    return readListFile(file, path, whole);
}

bool FieldRunWatch::take(QByteArrayView bytes)
{
    constexpr qsizetype longestRun = 2 * largestFieldBytes + 2;
    for (const char byte : bytes) {
        if (byte == ',' || byte == '\n' || byte == '\r' || byte == '\t' || byte == ';')
            m_run = 0;
        else if (++m_run > longestRun)
            return false;
    }
    return true;
}

QString fieldTooLongMessage(const QString &name)
{
    return QCoreApplication::translate("WordListFormat", "%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, "
              "%2 bytes); it was read no further")
        .arg(name)
        .arg(largestFieldBytes);
}

QByteArray readListStream(QIODevice &device, const QString &name, bool whole)
{
    // A read waits for the next bytes and comes back empty only at the end (or on an
    // error), so the stream is read once, in blocks, and given up as soon as it grows
    // past any list.
    QByteArray bytes;
    constexpr qint64 block = 1 << 16;
    bool looked = false;
    FieldRunWatch runs;
    for (QByteArray read = device.read(block); !read.isEmpty(); read = device.read(block)) {
        bytes += read;
        if (!fitsInList(bytes.size()))
            throw streamTooLarge(name);
        // What cannot be a list or a table is not read to the end of the stream.
        if (!runs.take(read))
            throw Failure::invalidFileFormat(fieldTooLongMessage(name));
        // Looked at from its start, as a file is: what is no list is not read to its end.
        if (!whole && !looked && bytes.size() > listHeadBytes) {
            looked = true;
            QByteArray head = bytes.first(listHeadBytes);
            if (listKind(head) == ListKind::NotAList)
                return head;
        }
    }
    return bytes;
}

void checkWritableTarget(const QString &path)
{
    struct stat status {};
    if (::stat(FileName::toNative(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode))
            throw Failure::invalidFileFormat(QCoreApplication::translate("WordListFormat", "%1 is a folder; nothing was written").arg(path));
        throw Failure::invalidFileFormat(
            QCoreApplication::translate("WordListFormat", "%1 is not a regular file (it is a device, a pipe or a socket); nothing was written").arg(path));
    }
}

} // namespace WordListFormat
