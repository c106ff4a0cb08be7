/*
 * Serialises one computer's players and games to a compact JSON file in a shared folder, and reads
 * such files back for a report. write nests each player's games under that player as fixed
 * seven-field arrays, and readFile expects exactly that layout, checking the format tag, version,
 * field count, outcome range, timestamp and total game count before accepting a file. read applies
 * readFile to every matching file in a folder and collects either the results or a one-line reason
 * the file was skipped. The field order in write and the indices in readFile must change together.
 */
#include "classroomfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTimeZone>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {


// The tag that marks a file as this program's results; readFile rejects any file whose "format"
// value differs.
const QString Format = u"TamblorHangmanProgress"_s;

} // namespace

namespace ClassroomFile {

QString computerName()
{
    // An empty host name falls back to "computer", so the file name is never just the suffix.
    QString name = QSysInfo::machineHostName();
    if (name.isEmpty())
        name = u"computer"_s;
    // Each character that is not a letter, digit, '-', '_' or '.' becomes '_'; for example "Room
    // 12's PC" becomes "Room_12_s_PC".
    for (QChar &c : name) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.')
            continue;
        c = u'_';
    }
    return name;
}

QString fileName(const QString &computer)
{
    return computer + QLatin1StringView(Suffix);
}

QString write(const QString &folder, const ComputerResults &results)
{
    QJsonArray players;
    for (const Player &player : results.players) {
        QJsonArray games;
        // Games are grouped under the player whose id they carry; a game whose id matches no
        // listed player is not written. The seven fields are, in order: list file, word, outcome,
        // wrong guesses, letters, milliseconds since the epoch, sitting.
        for (const GameRecord &game : results.games) {
            if (game.player != player.id)
                continue;
            games.append(QJsonArray{game.listFile, game.word, int(game.outcome), game.wrongGuesses, game.letters,
                                    game.played.toMSecsSinceEpoch(), game.sitting});
        }
        players.append(QJsonObject{{u"name"_s, player.name}, {u"games"_s, games}});
    }
    // gameCount is the size of results.games, and readFile compares it with the number of games it
    // reads back to detect a truncated or edited file.
    const QJsonObject root{
        {u"format"_s, Format},
        {u"version"_s, Version},
        {u"computer"_s, results.computer},
        {u"written"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {u"gameCount"_s, qint64(results.games.size())},
        {u"players"_s, players},
    };
    // QSaveFile writes a temporary beside the file and renames it over the old one.
    QSaveFile file(QDir(folder).filePath(fileName(results.computer)));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // A short write or a failed commit returns the error without renaming, so the previous file in
    // the folder stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

std::optional<ComputerResults> readFile(const QString &path, QString *why)
{
    // Stores the reason only when the caller passed somewhere to put it, then yields the empty
    // result.
    const auto skip = [why](const QString &reason) -> std::optional<ComputerResults> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return skip(file.errorString());
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > MaxBytes)
        return skip(QCoreApplication::translate("ClassroomFile", "it is too large."));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return skip(QCoreApplication::translate("ClassroomFile", "it is damaged or was not copied whole."));
    const QJsonObject root = document.object();
    if (root.value(u"format"_s).toString() != Format)
        return skip(QCoreApplication::translate("ClassroomFile", "it holds no results of this program."));
    // A missing or non-numeric version reads as 0 and is treated as damage, while a number above
    // Version means a newer writer.
    const int version = root.value(u"version"_s).toInt(0);
    if (version > Version)
        return skip(QCoreApplication::translate("ClassroomFile", "it was written by a newer version of the program."));
    if (version < 1)
        return skip(QCoreApplication::translate("ClassroomFile", "it is damaged or was not copied whole."));

    ComputerResults results;
    results.computer = root.value(u"computer"_s).toString();
    const QJsonArray players = root.value(u"players"_s).toArray();
    // Player ids are not stored in the file; they are renumbered 1, 2, 3… in file order, and each
    // game takes the id of the player it is nested under.
    qint64 id = 0;
    for (const QJsonValue &value : players) {
        const QJsonObject player = value.toObject();
        const QString name = player.value(u"name"_s).toString();
        if (name.isEmpty())
            return skip(QCoreApplication::translate("ClassroomFile", "it is damaged or was not copied whole."));
        results.players.append({++id, name});
        for (const QJsonValue &entry : player.value(u"games"_s).toArray()) {
            const QJsonArray fields = entry.toArray();
            if (fields.size() != 7)
                return skip(QCoreApplication::translate("ClassroomFile", "it is damaged or was not copied whole."));
            GameRecord game;
            game.player = id;
            game.listFile = fields.at(0).toString();
            game.word = fields.at(1).toString();
            // The outcome must be 0, 1 or 2, the three values of GameRecord::Outcome; a missing
            // field reads as -1 and is rejected.
            const int outcome = fields.at(2).toInt(-1);
            if (outcome < 0 || outcome > 2)
                return skip(QCoreApplication::translate("ClassroomFile", "it is damaged or was not copied whole."));
            game.outcome = GameRecord::Outcome(outcome);
            game.wrongGuesses = fields.at(3).toInt();
            game.letters = fields.at(4).toString();
            // Milliseconds since 1970 UTC: read far faster than a date in text.
            const qint64 played = fields.at(5).toInteger(-1);
            game.played = QDateTime::fromMSecsSinceEpoch(played, QTimeZone::utc());
            game.sitting = fields.at(6).toInteger();
            // A missing timestamp reads as -1, so a game without one makes the whole file count as
            // damaged.
            if (played < 0)
                return skip(QCoreApplication::translate("ClassroomFile", "it is damaged or was not copied whole."));
            results.games.append(game);
        }
    }
    if (root.value(u"gameCount"_s).toInteger(-1) != results.games.size())
        return skip(QCoreApplication::translate("ClassroomFile", "it is damaged or was not copied whole."));
    return results;
}

FolderContents read(const QString &folder, const QString &skipComputer)
{
    FolderContents contents;
    const QDir dir(folder);
    // Only regular files ending in Suffix are listed, sorted by name, so computers appear in the
    // same order on every read.
    const QStringList names = dir.entryList({u"*"_s + QLatin1StringView(Suffix)}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        // The file that the computer named skipComputer would write is left out by name, without
        // being opened.
        if (!skipComputer.isEmpty() && name == fileName(skipComputer))
            continue;
        QString why;
        if (std::optional<ComputerResults> results = readFile(dir.filePath(name), &why))
            contents.computers.append(std::move(*results));
        else
            contents.skipped.append(QCoreApplication::translate("ClassroomFile", "%1 was skipped: %2").arg(name, why));
    }
    return contents;
}

} // namespace ClassroomFile
