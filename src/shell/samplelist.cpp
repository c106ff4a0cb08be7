#include "samplelist.h"

#include <QDir>

QString sampleWordListPath(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString name = QStringLiteral("words.dat");
    if (folder.exists(name))
        return folder.filePath(name);
    const QStringList files = folder.entryList({QStringLiteral("*.[dD][aA][tT]")}, QDir::Files);
    for (const QString &file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(file);
    }
    return folder.filePath(name);
}

QString sampleWordListPath(const QString &programFolder, const QString &language)
{
    const QDir folder(programFolder);
    const QString name = QStringLiteral("WORDS-") + language + QStringLiteral(".DAT");
    if (!language.isEmpty() && folder.exists(name))
        return folder.filePath(name);
    return sampleWordListPath(programFolder);
}
