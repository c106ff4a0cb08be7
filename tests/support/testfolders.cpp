/*
 * Reads and writes files by name in the temporary program folder; a file that cannot be opened
 * reads as empty, and write returns the path even when nothing could be written.
 */
#include "testfolders.h"

#include <QDir>
#include <QFile>

TestFolders::TestFolders() = default;

QString TestFolders::file(const QString &name) const
{
    return QDir(m_programFolder.path()).filePath(name);
}

QString TestFolders::write(const QString &name, const QByteArray &bytes) const
{
    const QString path = file(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
    return path;
}

QByteArray TestFolders::read(const QString &name) const
{
    QFile in(file(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
