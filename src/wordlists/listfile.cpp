#include "listfile.h"

#include "diagnostics/failure.h"
#include "filename.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WordListFormat {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WordListFormat", text);
}

// The reason is the same for a file and for a stream: no list is larger.
QString largestListReason()
{
    return tr("a word list holds at most 32767 entries, each a word and a definition of at most 32767 "
              "characters, so it is at most %1 bytes")
        .arg(largestListBytes);
}

Failure tooLarge(const QString &name, qint64 size)
{
    return Failure::invalidFileFormat(
        tr("%1 is %2 bytes, too large for a word list: %3").arg(name, QString::number(size), largestListReason()));
}

Failure streamTooLarge(const QString &name)
{
    return Failure::invalidFileFormat(tr("%1 holds more bytes than a word list can: %2").arg(name, largestListReason()));
}

// What a file that is no regular file is, for a message.
Failure notRegular(const QString &path, mode_t mode)
{
    if (S_ISDIR(mode))
        return Failure::invalidFileFormat(tr("%1 is a folder, not a file").arg(path));
    return Failure::invalidFileFormat(
        tr("%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read").arg(path));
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
        return Failure(Failure::PathNotFound, tr("%1: the folder does not exist").arg(path));
    if (error == ENOENT)
        return Failure::fileNotFound(path);
    return Failure::fromErrno(path, error);
}

} // namespace

QByteArray readListFile(QFile &file, const QString &path)
{
    file.close();
    // Opened first without waiting, so that a pipe with no writer cannot hold the reader,
    // and looked at before a byte is read.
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
    if (status.st_size > largestListBytes)
        throw refuse(tooLarge(path, status.st_size));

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
            throw Failure::invalidFileFormat(tr("%1 changed while it was opened").arg(path));
        }
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure::fileAccess(path, file.errorString());
    return bytes;
}

QByteArray readListFile(const QString &path)
{
    QFile file;
    return readListFile(file, path);
}

QByteArray readListStream(QIODevice &device, const QString &name)
{
    // A read waits for the next bytes and comes back empty only at the end (or on an
    // error), so the stream is read once, in blocks, and given up as soon as it grows
    // past any list.
    QByteArray bytes;
    constexpr qint64 block = 1 << 16;
    for (QByteArray read = device.read(block); !read.isEmpty(); read = device.read(block)) {
        bytes += read;
        if (bytes.size() > largestListBytes)
            throw streamTooLarge(name);
    }
    return bytes;
}

void checkWritableTarget(const QString &path)
{
    struct stat status {};
    if (::stat(FileName::toNative(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode))
            throw Failure::invalidFileFormat(tr("%1 is a folder; nothing was written").arg(path));
        throw Failure::invalidFileFormat(
            tr("%1 is not a regular file (it is a device, a pipe or a socket); nothing was written").arg(path));
    }
}

} // namespace WordListFormat
