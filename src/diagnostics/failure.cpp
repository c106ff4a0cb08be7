/*
 * Builds failures from a number and a translated description, and each named factory picks the
 * number for its own case. fromErrno maps a system errno onto the program's file failure numbers,
 * with PathFileAccess as the fallback. what() gives the same description as UTF-8.
 */
#include "failure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

// m_what is initialised from m_description, so m_description must be declared first; the byte
// array lives as long as the Failure, which keeps what() valid.
Failure::Failure(int number, QString description)
    : m_number(number)
    , m_description(std::move(description))
    , m_what(m_description.toUtf8())
{
}

Failure Failure::fileNotFound(const QString &path)
{
    return Failure(FileNotFound, QCoreApplication::translate("Failure", "File not found: %1").arg(path));
}

Failure Failure::indexOutOfRange()
{
    return Failure(IndexOutOfRange, QCoreApplication::translate("Failure", "Subscript out of range"));
}

Failure Failure::dialogCancelled()
{
    return Failure(DialogCancelled, QCoreApplication::translate("Failure", "Cancel was selected."));
}

Failure Failure::fileAccess(const QString &path, const QString &reason)
{
    return Failure(PathFileAccess, QCoreApplication::translate("Failure", "Path/File access error: %1 (%2)").arg(path, reason));
}

Failure Failure::fromErrno(const QString &path, int error)
{
    // Any errno not listed below, EISDIR for example, keeps this path/file access number.
    int number = PathFileAccess;
    switch (error) {
    case ENOENT: number = FileNotFound; break;
    case ENOTDIR: number = PathNotFound; break;
    case ENOSPC:
    case EDQUOT: number = DiskFull; break;
    case EACCES:
    case EPERM:
    case EROFS: number = PermissionDenied; break;
    case EIO: number = DeviceIO; break;
    default: break;
    }
    return Failure(number, QCoreApplication::translate("Failure", "%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

Failure Failure::invalidFileFormat(const QString &description)
{
    return Failure(InvalidFileFormat, description);
}
