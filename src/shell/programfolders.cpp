#include "programfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The system's own tree belongs to the package manager: nothing is written there,
// not even by root, so that removing the package leaves no file behind.
bool isInSystemTree(const QFileInfo &folder)
{
    const QString path = folder.canonicalFilePath();
    return path == QLatin1String("/usr") || path.startsWith(QLatin1String("/usr/"));
}

} // namespace

QString writableProgramFolder(const QString &programFolder)
{
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable() && !isInSystemTree(folder))
        return programFolder;
    const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("TamblorHangman"));
    QDir().mkpath(data);
    return data;
}
