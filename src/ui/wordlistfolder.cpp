/*
 * Picks the folder that word list file dialogs open in, and adds ".DAT" to a chosen name that has
 * no extension; userMayWriteIn is the default write check.
 */
#include "wordlistfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool userMayWriteIn(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() && info.isExecutable();
}

QString wordListFolder(const QString &currentList, const FolderAccess &mayWrite)
{
    if (!currentList.isEmpty()) {
        const QFileInfo list(currentList);
        // A relative list is resolved against the current folder.
        if (list.absoluteDir().exists() && mayWrite(list.absolutePath()))
            return list.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString wordListFileName(const QString &chosen)
{
    if (chosen.isEmpty())
        return chosen;
    const QFileInfo file(chosen);
    // A leading dot starts a hidden name, not an extension.
    const QString name = file.fileName();
    // "words" has no dot and gets ".DAT"; ".hidden" has its only dot at 0, so it counts as having
    // no extension; "a.txt" is kept.
    const bool hasExtension = name.lastIndexOf(QLatin1Char('.')) > 0;
    if (hasExtension || file.exists() || name.isEmpty())
        return chosen;
    return chosen + QStringLiteral(".DAT");
}
