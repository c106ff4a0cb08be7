#include "progressstore.h"

#include "diagnostics/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {


// SQLite's primary result codes that a later attempt may not meet again: another copy
// holds the file, or the disk is full. Any other failure means the file cannot be used.
bool isTransient(const QSqlError &error)
{
    bool ok = false;
    // Extended result codes keep the primary one in the low byte: 261, a busy variant, and 0xff
    // give 5. A code that is not a number counts as lasting.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return false;
    constexpr int Busy = 5, Locked = 6, IoError = 10, Full = 13;
    return code == Busy || code == Locked || code == IoError || code == Full;
}

// Each step brings the schema from the version before it to its own number. Steps are
// only ever added: a database written by any earlier release is brought up to date.
const QList<QStringList> &migrations()
{
    // Step i takes version i to i + 1; migrate reads steps.at(step) for every step below
    // SchemaVersion, so SchemaVersion may not exceed the number of steps.
    static const QList<QStringList> steps{
        // 1: the first release.
        {
            u"CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
            " sittings INTEGER NOT NULL DEFAULT 0)"_s,
            u"CREATE TABLE games (id INTEGER PRIMARY KEY,"
            " player INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,"
            " list_file TEXT NOT NULL, word TEXT NOT NULL, outcome INTEGER NOT NULL,"
            " wrong_guesses INTEGER NOT NULL, letters TEXT NOT NULL, played TEXT NOT NULL,"
            " sitting INTEGER NOT NULL)"_s,
            u"CREATE INDEX games_by_player ON games (player, id)"_s,
            u"CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"_s,
        },
    };
    return steps;
}

// Qt binds a null QString as NULL: texts are bound as empty instead.
QString text(const QString &value)
{
    // E.g. a default-constructed listFile is stored as an empty text and passes the NOT NULL
    // columns.
    return value.isNull() ? u""_s : value;
}

QString newConnectionName()
{
    // Atomic, so stores made on different threads still get distinct names: hangman-progress-1,
    // hangman-progress-2 and so on.
    static std::atomic<int> counter = 0;
    return u"hangman-progress-%1"_s.arg(++counter);
}

} // namespace

ProgressStore::ProgressStore(Prompter *prompter)
    : m_prompter(prompter)
    , m_connection(newConnectionName())
{
}

ProgressStore::~ProgressStore()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The handle is dropped at the end of this block, before removeDatabase, which Qt
            // warns about while a handle to the connection is still alive.
            QSqlDatabase db = database();
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString ProgressStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
         + u"/TamblorHangman/progress.sqlite"_s;
}

QSqlDatabase ProgressStore::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void ProgressStore::setBusyTimeout(int milliseconds)
{
    // Kept for the next open; applied at once only while the file is usable.
    m_busyTimeout = milliseconds;
    if (m_usable) {
        QSqlQuery query(database());
        query.exec(u"PRAGMA busy_timeout = %1"_s.arg(milliseconds));
    }
}

bool ProgressStore::open(const QString &path)
{
    // Cleared first, so after a failed open every other call refuses.
    m_usable = false;
    // SQLite would wait forever on a FIFO and fail obscurely on a folder: only a regular
    // file, or none yet, is opened.
    struct stat info{};
    const QByteArray native = QFile::encodeName(path);
    // A failing stat means there is no file yet, which is allowed.
    if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        fail(QCoreApplication::translate("ProgressStore", "%1 is not a file.").arg(QDir::toNativeSeparators(path)), true);
        return false;
    }
    const QFileInfo file(path);
    // The folder is made only for a file that does not exist yet.
    if (!file.exists() && !QDir().mkpath(file.absolutePath())) {
        fail(QCoreApplication::translate("ProgressStore", "the folder %1 cannot be made.").arg(QDir::toNativeSeparators(file.absolutePath())), true);
        return false;
    }

    QSqlDatabase db = QSqlDatabase::contains(m_connection) ? database()
                                                           : QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    if (!db.isValid()) {
        fail(QCoreApplication::translate("ProgressStore", "the SQLite driver of Qt is not installed."), true);
        return false;
    }
    // Closed before the name changes, so opening another path switches files.
    db.close();
    db.setDatabaseName(path);
    db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(m_busyTimeout));
    if (!db.open()) {
        fail(db.lastError().text(), true);
        return false;
    }
    m_usable = true;
    QSqlQuery query(db);
    // A damaged file is found here, by the first statement that reads it. Write-ahead
    // logging lets a second copy of the program read while this one writes; with it,
    // synchronous NORMAL keeps every commit through a crash of the program.
    for (const QString &pragma : {u"PRAGMA journal_mode = WAL"_s, u"PRAGMA synchronous = NORMAL"_s,
                                  u"PRAGMA foreign_keys = ON"_s}) {
        query.prepare(pragma);
        if (!exec(query)) {
            // A lasting failure has already made exec close the file and report; a transient one
            // left it usable, and this makes it unusable.
            if (m_usable)
                fail(QCoreApplication::translate("ProgressStore", "the database cannot be read."), true);
            return false;
        }
    }
    return migrate();
}

int ProgressStore::schemaVersion()
{
    // A new, empty SQLite file has user_version 0, so it gets every step; a failure also answers
    // 0.
    if (!m_usable)
        return 0;
    QSqlQuery query(database());
    query.prepare(u"PRAGMA user_version"_s);
    if (!exec(query) || !query.next())
        return 0;
    return query.value(0).toInt();
}

bool ProgressStore::migrate()
{
    const int version = schemaVersion();
    // schemaVersion also answers 0 on failure, so usability is checked again here.
    if (!m_usable)
        return false;
    if (version > SchemaVersion) {
        fail(QCoreApplication::translate("ProgressStore", "it was written by a newer version of the program."), true);
        return false;
    }
    const QList<QStringList> &steps = migrations();
    // Each step is its own transaction: from version 0 with SchemaVersion 1, step 0 runs its
    // statements and sets user_version to 1.
    for (int step = version; step < SchemaVersion; ++step) {
        if (!transaction())
            return false;
        QSqlQuery query(database());
        // Another copy may have brought the schema up to date meanwhile.
        query.prepare(u"PRAGMA user_version"_s);
        if (!exec(query) || !query.next()) {
            rollback();
            return false;
        }
        // Read again under the write lock: when a copy that got there first has raised it past
        // step, this one skips the step.
        if (query.value(0).toInt() > step) {
            rollback();
            continue;
        }
        // The read is finished before the same query runs the schema statements.
        query.finish();
        for (const QString &statement : steps.at(step)) {
            query.prepare(statement);
            if (!exec(query)) {
                rollback();
                return false;
            }
        }
        // user_version changes in the same transaction as the schema, so both are committed or
        // neither is.
        query.prepare(u"PRAGMA user_version = %1"_s.arg(step + 1));
        if (!exec(query) || !commit()) {
            rollback();
            return false;
        }
    }
    return m_usable;
}

bool ProgressStore::exec(QSqlQuery &query)
{
    if (!m_usable)
        return false;
    if (query.exec())
        return true;
    const QSqlError error = query.lastError();
    // The database's own text is preferred when there is one. A transient failure, such as another
    // copy holding the lock, fails this statement only and leaves the store open.
    fail(error.databaseText().isEmpty() ? error.text() : error.databaseText(), !isTransient(error));
    return false;
}

bool ProgressStore::transaction()
{
    if (!m_usable)
        return false;
    // BEGIN IMMEDIATE takes the write lock at once (waiting up to the busy timeout), so
    // two copies never both read then both write.
    QSqlQuery query(database());
    query.prepare(u"BEGIN IMMEDIATE"_s);
    return exec(query);
}

bool ProgressStore::commit()
{
    QSqlQuery query(database());
    query.prepare(u"COMMIT"_s);
    return exec(query);
}

void ProgressStore::rollback()
{
    // Runs without exec, so a ROLLBACK that fails, e.g. with no transaction open, is never
    // reported.
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase db = database();
    if (!db.isOpen())
        return;
    QSqlQuery query(db);
    query.exec(u"ROLLBACK"_s);
}

void ProgressStore::fail(const QString &reason, bool unusable)
{
    // The message is kept for every failure, whether it is reported or not.
    m_lastFailure = QCoreApplication::translate("ProgressStore", "The children's progress cannot be recorded: %1 The game goes on without recording it.")
                        .arg(reason);
    // The database is rolled back and closed once, on the first lasting failure.
    if (unusable && m_usable) {
        m_usable = false;
        rollback();
        database().close();
    }
    // Only the first failure reaches the user; later ones only replace m_lastFailure.
    if (m_reported)
        return;
    m_reported = true;
    if (m_prompter)
        m_prompter->message(m_lastFailure, Prompter::Icon::Warning);
}

QList<Player> ProgressStore::players()
{
    QList<Player> result;
    if (!m_usable)
        return result;
    QSqlQuery query(database());
    query.prepare(u"SELECT id, name FROM players ORDER BY id"_s);
    if (!exec(query))
        return result;
    while (query.next())
        result.append({query.value(0).toLongLong(), query.value(1).toString()});
    return result;
}

namespace {

// Compared without case, so "ana" is taken when "Ana" exists. except skips the player being
// renamed, so a change of case alone is allowed; addPlayer passes 0.
bool nameTaken(const QList<Player> &players, const QString &name, qint64 except)
{
    return std::any_of(players.begin(), players.end(), [&](const Player &p) {
        return p.id != except && p.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

std::optional<qint64> ProgressStore::addPlayer(const QString &name)
{
    // A name of spaces only trims to empty and is refused.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || !transaction())
        return std::nullopt;
    // Checked inside the transaction, whose write lock keeps another copy from adding the same
    // name between the check and the insert.
    if (nameTaken(players(), trimmed, 0)) {
        rollback();
        return std::nullopt;
    }
    QSqlQuery query(database());
    query.prepare(u"INSERT INTO players (name) VALUES (?)"_s);
    query.addBindValue(trimmed);
    if (!exec(query)) {
        rollback();
        return std::nullopt;
    }
    // Read before commit, while the insert is still the connection's last.
    const qint64 id = query.lastInsertId().toLongLong();
    if (!commit()) {
        rollback();
        return std::nullopt;
    }
    return id;
}

bool ProgressStore::renamePlayer(qint64 player, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || !transaction())
        return false;
    if (nameTaken(players(), trimmed, player)) {
        rollback();
        return false;
    }
    QSqlQuery query(database());
    query.prepare(u"UPDATE players SET name = ? WHERE id = ?"_s);
    query.addBindValue(trimmed);
    query.addBindValue(player);
    // An unknown id changes no row, and that counts as a failure.
    if (!exec(query) || query.numRowsAffected() != 1 || !commit()) {
        rollback();
        return false;
    }
    return true;
}

bool ProgressStore::removePlayer(qint64 player)
{
    if (!transaction())
        return false;
    QSqlQuery query(database());
    // The player's games go first, in the same transaction, so no game is left without its player.
    query.prepare(u"DELETE FROM games WHERE player = ?"_s);
    query.addBindValue(player);
    if (!exec(query)) {
        rollback();
        return false;
    }
    query.prepare(u"DELETE FROM players WHERE id = ?"_s);
    query.addBindValue(player);
    if (!exec(query) || !commit()) {
        rollback();
        return false;
    }
    return true;
}

qint64 ProgressStore::beginSitting(qint64 player)
{
    // Returns the new count of sittings (e.g. 4 becomes 5) and 0 on any failure. An unknown player
    // updates nothing, the SELECT finds no row, and 0 comes back.
    if (!transaction())
        return 0;
    QSqlQuery query(database());
    query.prepare(u"UPDATE players SET sittings = sittings + 1 WHERE id = ?"_s);
    query.addBindValue(player);
    if (!exec(query)) {
        rollback();
        return 0;
    }
    query.prepare(u"SELECT sittings FROM players WHERE id = ?"_s);
    query.addBindValue(player);
    if (!exec(query) || !query.next()) {
        rollback();
        return 0;
    }
    const qint64 sitting = query.value(0).toLongLong();
    // The SELECT is finished before COMMIT, so no statement stays active on the connection.
    query.finish();
    if (!commit()) {
        rollback();
        return 0;
    }
    return sitting;
}

bool ProgressStore::recordGame(const GameRecord &game)
{
    if (!transaction())
        return false;
    QSqlQuery query(database());
    query.prepare(u"INSERT INTO games (player, list_file, word, outcome, wrong_guesses, letters, played, sitting)"
                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
    query.addBindValue(game.player);
    query.addBindValue(text(game.listFile));
    query.addBindValue(text(game.word));
    query.addBindValue(int(game.outcome));
    query.addBindValue(game.wrongGuesses);
    query.addBindValue(text(game.letters));
    // Stored in UTC with milliseconds; games parses the same format back.
    query.addBindValue(game.played.toUTC().toString(Qt::ISODateWithMs));
    query.addBindValue(game.sitting);
    if (!exec(query) || !commit()) {
        rollback();
        return false;
    }
    return true;
}

QList<GameRecord> ProgressStore::games(std::optional<qint64> player)
{
    QList<GameRecord> result;
    if (!m_usable)
        return result;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // With no player given, every player's games come back.
    query.prepare(u"SELECT player, list_file, word, outcome, wrong_guesses, letters, played, sitting FROM games"_s
                  + (player ? u" WHERE player = ?"_s : QString()) + u" ORDER BY id"_s);
    if (player)
        query.addBindValue(*player);
    if (!exec(query))
        return result;
    while (query.next()) {
        GameRecord game;
        game.player = query.value(0).toLongLong();
        game.listFile = query.value(1).toString();
        game.word = query.value(2).toString();
        // Out-of-range numbers are clamped into 0 to 2: 7 is read as 2 and -1 as 0.
        game.outcome = GameRecord::Outcome(std::clamp(query.value(3).toInt(), 0, 2));
        game.wrongGuesses = query.value(4).toInt();
        game.letters = query.value(5).toString();
        game.played = QDateTime::fromString(query.value(6).toString(), Qt::ISODateWithMs);
        game.sitting = query.value(7).toLongLong();
        result.append(game);
    }
    return result;
}

QString ProgressStore::setting(const QString &key)
{
    if (!m_usable)
        return {};
    QSqlQuery query(database());
    query.prepare(u"SELECT value FROM settings WHERE key = ?"_s);
    query.addBindValue(key);
    // A missing key and a failure both answer empty.
    if (!exec(query) || !query.next())
        return {};
    return query.value(0).toString();
}

bool ProgressStore::setSetting(const QString &key, const QString &value)
{
    if (!transaction())
        return false;
    QSqlQuery query(database());
    // One row per key: setting the same key again overwrites its value.
    query.prepare(u"INSERT INTO settings (key, value) VALUES (?, ?)"
                  " ON CONFLICT (key) DO UPDATE SET value = excluded.value"_s);
    query.addBindValue(key);
    query.addBindValue(value);
    if (!exec(query) || !commit()) {
        rollback();
        return false;
    }
    return true;
}
