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
