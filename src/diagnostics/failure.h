#pragma once

#include <QString>

#include <exception>

// A failure of a procedure, carried to the handler that the procedure armed.
// It holds the failure number that handlers test and a description for reports.
class Failure : public std::exception
{
public:
    // The failure numbers that handlers sort out; any other number is only shown and logged.
    enum Number : int {
        IndexOutOfRange = 9,
        FileNotFound = 53,
        FileAlreadyOpen = 55,
        DeviceIO = 57,
        DiskFull = 61,
        PermissionDenied = 70,
        PathFileAccess = 75,
        PathNotFound = 76,
        InvalidFileFormat = 321,
        DialogCancelled = 32755,
    };

    Failure(int number, QString description);

    static Failure fileNotFound(const QString &path);
    static Failure indexOutOfRange();
    static Failure dialogCancelled();
    // A failure to open, read or write the file at path (75, path/file access error).
    static Failure fileAccess(const QString &path, const QString &reason);
    // A failure of a system call on path, numbered by its errno as the run-time library
    // numbers it (a full disk is DiskFull, a refused access PermissionDenied, ...), and
    // described by the system's own text for that errno.
    static Failure fromErrno(const QString &path, int error);
    // A file that is not what the reader takes (321): description says what and why.
    static Failure invalidFileFormat(const QString &description);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number = 0;
    QString m_description;
    QByteArray m_what;
};
