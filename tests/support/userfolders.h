#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// A home folder of the test's own with a documents folder in it, for as long as this
// lives: HOME points there, and no user-dirs.dirs names another documents folder.
class UserFolders
{
public:
    UserFolders()
        : m_home(qgetenv("HOME"))
        , m_documentsDir(qgetenv("XDG_DOCUMENTS_DIR"))
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("Documents"));
        qputenv("HOME", QFile::encodeName(m_folder.path()));
        qunsetenv("XDG_DOCUMENTS_DIR");
    }
    ~UserFolders()
    {
        qputenv("HOME", m_home);
        if (!m_documentsDir.isEmpty())
            qputenv("XDG_DOCUMENTS_DIR", m_documentsDir);
    }
    UserFolders(const UserFolders &) = delete;
    UserFolders &operator=(const UserFolders &) = delete;

    QString home() const { return m_folder.path(); }
    QString documents() const { return m_folder.filePath(QStringLiteral("Documents")); }

private:
    QTemporaryDir m_folder;
    QByteArray m_home;
    QByteArray m_documentsDir;
};
