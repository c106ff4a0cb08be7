/*
 * Stamps a file with stat or fstat: device, inode, size and modification time to the nanosecond. A
 * replaced file differs in device or inode, and an edited one in size or time. isOverwrittenBy
 * compares a fresh stamp with the one kept when the file was read.
 */
#include "filestamp.h"

#include "filename.h"

#include <QCoreApplication>

#include <sys/stat.h>

namespace {

FileStamp fromStatus(const struct stat &status)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = quint64(status.st_dev);
    stamp.inode = quint64(status.st_ino);
    stamp.size = qint64(status.st_size);
    stamp.modifiedSeconds = qint64(status.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = qint64(status.st_mtim.tv_nsec);
    return stamp;
}

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    struct stat status {};
    // An empty path or a failed stat gives the default stamp with exists false. The path goes
    // through toNative, so a name holding raw bytes reaches its file.
    if (path.isEmpty() || ::stat(FileName::toNative(path).constData(), &status) != 0)
        return {};
    return fromStatus(status);
}

FileStamp FileStamp::ofHandle(int handle)
{
    struct stat status {};
    if (handle < 0 || ::fstat(handle, &status) != 0)
        return {};
    return fromStatus(status);
}

bool FileStamp::isOverwrittenBy(const QString &path) const
{
    const FileStamp now = of(path);
    // A missing file yields false. A file that now exists where the stored stamp had none differs
    // from it, so this yields true.
    return now.exists && now != *this;
}

QString changedOnDiskQuestion(const QString &path)
{
    return QCoreApplication::translate("FileStamp",
                                       "%1 has been changed by another program since it was opened here.\n\n"
                                       "Write the words shown here over it? Choose No to keep the other version; "
                                       "the words shown here then stay unsaved.")
        .arg(path);
}
