#include "killfile.h"

#include "errorhandler.h"

#include <QFile>
#include <QFileInfo>

void KillFile(const QString &path, ErrorReporter &errors)
{
    ErrorHandler handler(errors, QStringLiteral("ComSWProcedures.KillFile"), ErrorHandler::AskToContinue);
    handler.on(Failure::FileNotFound, ErrorHandler::Outcome::Leave);

    if (!handler.step([&] {
            if (path.isEmpty() || !QFileInfo::exists(path))
                throw Failure::fileNotFound(path);
        }))
        return;
    if (path.isEmpty())
        return;
    handler.step([&] {
        QFile file(path);
        if (!file.remove())
            throw Failure::fileAccess(path, file.errorString());
    });
}
