#pragma once

#include "gamerecord.h"

#include <QList>
#include <QString>

#include <optional>

class Prompter;
class QSqlDatabase;
class QSqlQuery;

// The players of this computer and the record of their games, kept in an SQLite
// database. Every change is one transaction with bound values; the schema carries a
// version number and is brought up to date from any earlier version when opened.
//
// A database that cannot be used (damaged, of a newer version, read-only, locked by
// another copy for too long, on a full disk, a FIFO or a folder) never stops the game:
// the change is dropped, the user is told once through the prompter, and nothing that
// was recorded before is touched. Each store has a connection of its own, so two stores
// (two windows, or a test and the program) work side by side in one process, and two
// copies of the program share the file through SQLite's locking.
class ProgressStore
{
public:
    static constexpr int SchemaVersion = 1;

    // prompter (may be null) is told of the first failure, once.
    explicit ProgressStore(Prompter *prompter = nullptr);
    ~ProgressStore();
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    // $XDG_DATA_HOME/TamblorHangman/progress.sqlite (or its default).
    static QString defaultPath();

    // Opens (creating when absent) the database at path and brings its schema up to
    // date. False, after saying why once, when it cannot be used; the store then records
    // nothing and reads as empty.
    bool open(const QString &path);
    bool isOpen() const { return m_usable; }
    // How long a write waits for another copy of the program to finish its own.
    void setBusyTimeout(int milliseconds);
    // The version the opened file's schema has.
    int schemaVersion();

    QList<Player> players();
    // The new player's id; empty when the name is blank, taken or cannot be written.
    std::optional<qint64> addPlayer(const QString &name);
    bool renamePlayer(qint64 player, const QString &name);
    // Removes the player with every game recorded for them.
    bool removePlayer(qint64 player);

    // The player sits down to play (the program starts or the player changes): returns
    // the number of this sitting, counted from 1 for each player; 0 when not recorded.
    qint64 beginSitting(qint64 player);
    // Writes one game in one transaction.
    bool recordGame(const GameRecord &game);
    // The games of one player (all players when empty), in the order they were played.
    QList<GameRecord> games(std::optional<qint64> player = std::nullopt);

    // A setting kept with the records (the classroom folder); empty when not set.
    QString setting(const QString &key);
    bool setSetting(const QString &key, const QString &value);

    // Whether the user has been told of a failure.
    bool failureReported() const { return m_reported; }
    // The last failure, as the user was or would be told.
    QString lastFailure() const { return m_lastFailure; }

private:
    QSqlDatabase database() const;
    bool migrate();
    bool exec(QSqlQuery &query);
    bool transaction();
    bool commit();
    void rollback();
    void fail(const QString &reason, bool unusable);

    Prompter *m_prompter = nullptr;
    QString m_connection;
    bool m_usable = false;
    bool m_reported = false;
    QString m_lastFailure;
    int m_busyTimeout = 3000;
};
