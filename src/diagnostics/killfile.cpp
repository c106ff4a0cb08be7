#include "killfile.h"

#include "errorhandler.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void KillFile(const QString &path, ErrorReporter &errors, const std::function<void()> &closeEveryFile)
{
    ErrorHandler handler(errors, QStringLiteral("ComSWProcedures.KillFile"), ErrorHandler::AskToContinue);
    handler.on(Failure::FileNotFound, ErrorHandler::Outcome::Leave);

    // Opened for reading without waiting, so that a pipe cannot hold the program, and
    // closed again with every other file below.
    int handle = -1;
    if (!handler.step([&] {
            if (path.isEmpty())
                throw Failure::fileNotFound(path);
            handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (handle < 0)
                throw Failure::fromErrno(path, errno);
            // A folder opens on this system, but it is no file to read.
            struct stat status {};
            if (::fstat(handle, &status) == 0 && S_ISDIR(status.st_mode)) {
                ::close(handle);
                handle = -1;
                throw Failure::fromErrno(path, EISDIR);
            }
        }))
        return;
    handler.step([&] {
        if (handle >= 0)
            ::close(handle);
        if (closeEveryFile)
            closeEveryFile();
    });
    if (path.isEmpty())
        return;
    handler.step([&] {
        if (::unlink(QFile::encodeName(path).constData()) != 0)
            throw Failure::fromErrno(path, errno);
    });
}
