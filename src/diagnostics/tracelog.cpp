#include "tracelog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

TraceLog::TraceLog(QString programFolder)
    : m_path(QDir(programFolder).filePath(QStringLiteral("LogFile.Txt")))
{
}

void TraceLog::WriteLog(const QString &text)
{
    QFile file(m_path);
    // Open, append and close on every call, so that no handle is held between calls
    // and the log survives a crash up to its last line.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(text.toUtf8());
        file.write("\r\n", 2);
        file.close();
    }
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void TraceLog::deleteLog()
{
    QFile::remove(m_path);
}
