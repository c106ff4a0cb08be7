#pragma once

#include <QString>
#include <QVersionNumber>

// The program's version, set once in the build (the project's VERSION), and the
// platform it was built for.
namespace ProgramVersion {

QVersionNumber number();

// The operating system and word size the program was built for, as "Linux 64-bit".
QString buildPlatform();

// The About box's line: "Version 3.4.1 for Linux 64-bit". Each part of the version is a
// decimal number without leading zeros; missing parts count as 0.
QString versionLine(const QVersionNumber &version, const QString &platform);
QString versionLine();

} // namespace ProgramVersion
