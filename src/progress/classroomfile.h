#pragma once

#include "gamerecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The results of one computer: its players and their games.
struct ComputerResults
{
    QString computer;
    QList<Player> players;
    QList<GameRecord> games;
};

// A classroom without a server: each computer writes its results into a shared folder,
// in a file of its own named after the computer, and the teacher's report reads every
// file there. A file is written whole to a temporary and renamed, so a reader never sees
// half of it; a file that is half-copied, damaged or of a newer version is skipped and
// said so.
namespace ClassroomFile {

inline constexpr int Version = 1;
inline constexpr const char *Suffix = ".hangman-progress";
// Larger files are not read: 30 children × 10,000 games stay far below.
inline constexpr qint64 MaxBytes = 256 * 1024 * 1024;

// This computer's name, as its file is named: the host name, with characters that cannot
// be in a file name on a shared drive replaced.
QString computerName();
QString fileName(const QString &computer);

// Writes results to folder/fileName(results.computer), atomically. An empty text on
// success, otherwise what went wrong.
QString write(const QString &folder, const ComputerResults &results);

struct FolderContents
{
    QList<ComputerResults> computers;
    // One line per file skipped, saying which and why.
    QStringList skipped;
};
// Reads every computer's file in folder (read-only), except the one of the computer
// named skipComputer.
FolderContents read(const QString &folder, const QString &skipComputer = QString());
// Reads one file; an empty optional with why in *why when it is skipped.
std::optional<ComputerResults> readFile(const QString &path, QString *why);

} // namespace ClassroomFile
