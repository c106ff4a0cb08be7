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
        DialogCancelled = 32755,
    };

    Failure(int number, QString description);

    static Failure fileNotFound(const QString &path);
    static Failure indexOutOfRange();
    static Failure dialogCancelled();
    // A failure to open, read or write the file at path (75, path/file access error).
    static Failure fileAccess(const QString &path, const QString &reason);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number = 0;
    QString m_description;
    QByteArray m_what;
};
