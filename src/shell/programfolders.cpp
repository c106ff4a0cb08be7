#include "programfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString writableProgramFolder(const QString &programFolder)
{
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable())
        return programFolder;
    const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("TamblorHangman"));
    QDir().mkpath(data);
    return data;
}
