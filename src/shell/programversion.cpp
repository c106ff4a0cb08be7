/*
 * Builds the version text shown to users from the version compiled in and the platform the program
 * was built for.
 */
#include "programversion.h"

#include <QCoreApplication>
#include <QSysInfo>

using namespace Qt::StringLiterals;

QVersionNumber ProgramVersion::number()
{
    // Parses the dotted number compiled in as HANGMAN_VERSION.
    return QVersionNumber::fromString(QLatin1StringView(HANGMAN_VERSION));
}

QString ProgramVersion::buildPlatform()
{
#if defined(Q_OS_LINUX)
    const QString system = u"Linux"_s;
#elif defined(Q_OS_FREEBSD)
    const QString system = u"FreeBSD"_s;
#elif defined(Q_OS_MACOS)
    const QString system = u"macOS"_s;
#elif defined(Q_OS_WIN)
    const QString system = u"Windows"_s;
#else
    const QString system = QSysInfo::kernelType();
#endif
    // A 64-bit Linux build, for example, gives "Linux 64-bit".
    return system + u' ' + QString::number(QSysInfo::WordSize) + u"-bit"_s;
}

QString ProgramVersion::versionLine(const QVersionNumber &version, const QString &platform)
{
    // Version 2.1 on "Linux 64-bit" gives "Version 2.1.0 for Linux 64-bit", because a segment that
    // is missing reads as 0.
    return QCoreApplication::translate("ProgramVersion", "Version %1.%2.%3 for %4")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion())
        .arg(platform);
}

QString ProgramVersion::versionLine()
{
    return versionLine(number(), buildPlatform());
}
