#include "wordlistfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString wordListFolder(const QString &currentList)
{
    if (!currentList.isEmpty()) {
        const QFileInfo list(currentList);
        if (list.absoluteDir().exists())
            return list.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
