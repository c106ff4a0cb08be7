#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder that stands for the program's folder in a test, and a fresh settings
// folder; both are removed when the object goes.
class TestFolders
{
public:
    TestFolders();

    bool isValid() const { return m_programFolder.isValid() && m_settingsFolder.isValid(); }
    QString programFolder() const { return m_programFolder.path(); }
    QString settingsFolder() const { return m_settingsFolder.path(); }
    // Path of name inside the program's folder.
    QString file(const QString &name) const;
    // Writes bytes to name inside the program's folder and returns its path.
    QString write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir m_programFolder;
    QTemporaryDir m_settingsFolder;
};
