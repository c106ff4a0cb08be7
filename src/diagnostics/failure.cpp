#include "failure.h"

#include <QCoreApplication>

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
