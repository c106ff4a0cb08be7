/*
 * Tests the SQLite store of players and games against real files, including ones that cannot be
 * used. init gives each test a fresh temporary folder, and the database path lies in a subfolder
 * that does not exist yet, so open must create it. The tests check unique names ignoring case,
 * exact read-back of records, per-player sitting counters, the schema version and WAL journal, and
 * two stores sharing one file. They also try unusable paths, a lock held by another connection, a
 * file-size limit and a writer killed mid-run. In each case recording fails with a single message
 * from the ScriptedPrompter and nothing already committed is harmed.
 */
#include "progress/progressstore.h"

#include "support/filesizelimit.h"
#include "support/scriptedprompter.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A fixed UTC time with milliseconds, so the read-back test notices lost precision or a changed
// time zone.
GameRecord game(qint64 player, const QString &word, GameRecord::Outcome outcome = GameRecord::Outcome::Lost)
{
    GameRecord g;
    g.player = player;
    g.listFile = u"/lists/animals.dat"_s;
    g.word = word;
    g.outcome = outcome;
    g.wrongGuesses = 3;
    g.letters = u"EAZQT"_s;
    g.played = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 15, 120), QTimeZone::utc());
    g.sitting = 1;
    return g;
}

// Runs a statement on a connection of its own, as another copy of the program would.
QStringList rawQuery(const QString &path, const QString &statement)
{
    QStringList rows;
    {
        // A named connection of its own, kept apart from the store's. The inner scope destroys db
        // before removeDatabase, because Qt warns and keeps the connection while a QSqlDatabase
        // handle to it still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"raw"_s);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // Only the first column is read; a failed open or statement gives an empty list.
            if (query.exec(statement))
                while (query.next())
                    rows.append(query.value(0).toString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(u"raw"_s);
    return rows;
}

// Root writes to read-only files; without these capabilities it obeys their mode as
// anyone else does. Kept in the permitted set, they are taken back afterwards.
class WithoutFileOverride
{
public:
    WithoutFileOverride()
    {
        // Version 3 uses two data structs to cover 64 capability bits: cap / 32 picks the struct
        // and cap % 32 the bit. Only the effective bits are cleared, and the saved sets are
        // restored in the destructor.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        syscall(SYS_capset, &m_header, lowered);
    }
    ~WithoutFileOverride() { syscall(SYS_capset, &m_header, m_saved); }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
};

// The child process of killedWriterLeavesEveryCommittedGame: records games until killed,
// printing the count after each commit.
int writeGamesUntilKilled(const QString &path)
{
    ProgressStore store;
    if (!store.open(path))
        return 1;
    const std::optional<qint64> player = store.addPlayer(u"Writer"_s);
    if (!player)
        return 2;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 3;
    // Never ends by itself: the loop leaves only on a failure code or when killed. Each number is
    // printed after its commit, so the parent never counts a game that was not committed.
    for (int n = 1;; ++n) {
        if (!store.recordGame(game(*player, u"word%1"_s.arg(n))))
            return 4;
        out.write(QByteArray::number(n) + '\n');
        // Flushing after each line lets the parent read every count as it happens rather than when
        // a buffer fills.
        out.flush();
    }
}

} // namespace

class tst_ProgressStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test has a folder of its own.
    void init()
    {
        // emplace replaces the previous test's folder, deleting it and everything the test left
        // there.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
    }

    void playersInAnyAlphabetAreAddedRenamedAndRemovedWithTheirGames();
    void gamesAreReadBackAsRecorded();
    void sittingsAreCountedPerPlayer();
    void aNewDatabaseHasTheCurrentSchemaAndAnOlderOneIsMigrated();
    void twoStoresInOneProcessShareTheFile();
    void anUnusableFileStopsRecordingSaysSoOnceAndIsLeftAlone_data();
    void anUnusableFileStopsRecordingSaysSoOnceAndIsLeftAlone();
    void aFileLockedByAnotherCopyDropsTheGameAndRecordsAgainOnceFree();
    void aFullDiskDropsTheGameAndKeepsEveryEarlierOne();
    void killedWriterLeavesEveryCommittedGame();

private:
    QString path() const { return m_dir->filePath(u"TamblorHangman/progress.sqlite"_s); }
    std::optional<QTemporaryDir> m_dir;
};

// Surrounding spaces are trimmed, and names clash whatever their case in Greek, so both "ΆΝΝΑ" and
// "άννα" are refused. A blank name, a rename to a taken name and a rename of an unknown id all
// fail. Removing a player also removes their games, leaving only DOG.
void tst_ProgressStore::playersInAnyAlphabetAreAddedRenamedAndRemovedWithTheirGames()
{
    ProgressStore store;
    QVERIFY(store.open(path()));
    const auto anna = store.addPlayer(u"  Άννα "_s);
    const auto ivan = store.addPlayer(u"Иван"_s);
    QVERIFY(anna && ivan);
    QCOMPARE(store.players(), (QList<Player>{{*anna, u"Άννα"_s}, {*ivan, u"Иван"_s}}));
    // A name is taken whatever its case, in any alphabet; a blank one is no name.
    QVERIFY(!store.addPlayer(u"ΆΝΝΑ"_s));
    QVERIFY(!store.addPlayer(u"   "_s));
    QVERIFY(!store.renamePlayer(*ivan, u"άννα"_s));
    QVERIFY(store.renamePlayer(*ivan, u"Ваня"_s));
    QVERIFY(!store.renamePlayer(*ivan + 100, u"Nobody"_s));

    QVERIFY(store.recordGame(game(*anna, u"CAT"_s)));
    QVERIFY(store.recordGame(game(*ivan, u"DOG"_s)));
    QVERIFY(store.removePlayer(*anna));
    QCOMPARE(store.players(), (QList<Player>{{*ivan, u"Ваня"_s}}));
    QCOMPARE(store.games().size(), 1);
    QCOMPARE(store.games().constFirst().word, u"DOG"_s);
    QVERIFY(!store.failureReported());
}

// Records written by one store and read by a new one, after the first has been destroyed, must be
// equal. This covers accented letters, quotes and semicolons in the text, and empty letters and
// list. games(player) filters by player, so an id with no games gives an empty list.
void tst_ProgressStore::gamesAreReadBackAsRecorded()
{
    QList<GameRecord> recorded;
    {
        ProgressStore store;
        QVERIFY(store.open(path()));
        const qint64 player = *store.addPlayer(u"Zoë"_s);
        recorded = {game(player, u"ÉLÈVE"_s, GameRecord::Outcome::Won), game(player, u"O'BRIEN; DROP TABLE games"_s),
                    game(player, u"ŻÓŁW"_s, GameRecord::Outcome::GivenUp)};
        recorded[1].letters = u"'\";--"_s;
        // Given up before a guess: nothing guessed, and no list yet.
        recorded[2].letters = QString();
        recorded[2].listFile = QString();
        for (const GameRecord &g : recorded)
            QVERIFY(store.recordGame(g));
    }
    ProgressStore reopened;
    QVERIFY(reopened.open(path()));
    QCOMPARE(reopened.games(), recorded);
    QCOMPARE(reopened.games(recorded.first().player + 1), QList<GameRecord>());
}

// Each beginSitting returns the player's next sitting number, starting at 1, and B counts
// separately from A.
void tst_ProgressStore::sittingsAreCountedPerPlayer()
{
    ProgressStore store;
    QVERIFY(store.open(path()));
    const qint64 a = *store.addPlayer(u"A"_s);
    const qint64 b = *store.addPlayer(u"B"_s);
    QCOMPARE(store.beginSitting(a), 1);
    QCOMPARE(store.beginSitting(a), 2);
    QCOMPARE(store.beginSitting(b), 1);
}

// The journal mode is read through a separate connection, so it must be stored in the file, not
// only set on the store's own connection.
void tst_ProgressStore::aNewDatabaseHasTheCurrentSchemaAndAnOlderOneIsMigrated()
{
    {
        ProgressStore store;
        QVERIFY(store.open(path()));
        QCOMPARE(store.schemaVersion(), ProgressStore::SchemaVersion);
        QCOMPARE(rawQuery(path(), u"PRAGMA journal_mode"_s), QStringList{u"wal"_s});
    }
    // A database of version 0 (an empty SQLite file, as an interrupted first start
    // leaves) is brought up to date.
    const QString older = m_dir->filePath(u"older.sqlite"_s);
    QCOMPARE(rawQuery(older, u"PRAGMA user_version"_s), QStringList{u"0"_s});
    ProgressStore store;
    QVERIFY(store.open(older));
    // The version-0 file must be brought up to SchemaVersion and then accept a player.
    QCOMPARE(store.schemaVersion(), ProgressStore::SchemaVersion);
    QVERIFY(store.addPlayer(u"A"_s));
}

// Two stores open the same file, and writes alternate between them (even n to second, odd n to
// first). Both must see all ten games in insertion order, with W9 last.
void tst_ProgressStore::twoStoresInOneProcessShareTheFile()
{
    ProgressStore first;
    ProgressStore second;
    QVERIFY(first.open(path()));
    QVERIFY(second.open(path()));
    const qint64 player = *first.addPlayer(u"A"_s);
    for (int n = 0; n < 10; ++n) {
        QVERIFY((n % 2 ? first : second).recordGame(game(player, u"W%1"_s.arg(n))));
    }
    QCOMPARE(first.games().size(), 10);
    QCOMPARE(second.games().size(), 10);
    QCOMPARE(second.games().at(9).word, u"W9"_s);
}

void tst_ProgressStore::anUnusableFileStopsRecordingSaysSoOnceAndIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("damaged") << u"damaged"_s;
    QTest::newRow("newer_version") << u"newer"_s;
    QTest::newRow("read_only") << u"readonly"_s;
    QTest::newRow("fifo") << u"fifo"_s;
    QTest::newRow("folder") << u"folder"_s;
}

// For "damaged", the file is a valid SQLite header followed by filler. "fifo" puts a named pipe at
// the path, and "folder" a directory. "readonly" and "newer" start from a real database holding
// one game, KEPT; "newer" then has its user_version raised above SchemaVersion.
void tst_ProgressStore::anUnusableFileStopsRecordingSaysSoOnceAndIsLeftAlone()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    qint64 player = 0;
    if (kind == u"damaged") {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The explicit length 16 keeps the header's trailing NUL byte.
        file.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\x5a'));
    } else if (kind == u"fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path()));
    } else {
        ProgressStore store;
        QVERIFY(store.open(path()));
        player = *store.addPlayer(u"A"_s);
        QVERIFY(store.recordGame(game(player, u"KEPT"_s)));
        if (kind == u"newer")
            rawQuery(path(), u"PRAGMA user_version = %1"_s.arg(ProgressStore::SchemaVersion + 1));
    }
    std::optional<WithoutFileOverride> asAnyone;
    if (kind == u"readonly") {
        // The file is made read-only and its folder unwritable, so no journal or WAL file can be
        // created next to it either. Dropping the capabilities then makes even root obey these
        // modes.
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup));
        QVERIFY(QFile::setPermissions(QFileInfo(path()).absolutePath(),
                                      QFile::ReadOwner | QFile::ExeOwner));
        asAnyone.emplace();
    }
    QByteArray before;
    // The file's bytes are saved to prove the store leaves them untouched; the FIFO is not read,
    // since opening it would block.
    if (QFileInfo(path()).isFile() && kind != u"fifo") {
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        before = file.readAll();
    }

    ScriptedPrompter prompter;
    {
        // The result of open is ignored. Every later call must fail, and three failures must
        // produce one message beginning with the fixed sentence.
        ProgressStore store(&prompter);
        store.open(path());
        QVERIFY(!store.recordGame(game(player, u"LOST"_s)));
        QVERIFY(!store.addPlayer(u"B"_s));
        QVERIFY(!store.recordGame(game(player, u"LOST"_s)));
        QCOMPARE(prompter.messages().size(), 1);
        QVERIFY2(prompter.messages().constFirst().startsWith(u"The children's progress cannot be recorded"_s),
                 qPrintable(prompter.messages().constFirst()));
    }
    if (!before.isEmpty()) {
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == before);
    }
    // The capabilities come back first, then write permission, so the raw connection can confirm
    // KEPT survived and the file is intact.
    asAnyone.reset();
    if (kind == u"readonly") {
        QVERIFY(QFile::setPermissions(QFileInfo(path()).absolutePath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner));
    }
    if (kind == u"readonly" || kind == u"newer") {
        QCOMPARE(rawQuery(path(), u"SELECT word FROM games"_s), QStringList{u"KEPT"_s});
        QCOMPARE(rawQuery(path(), u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
    }
}

void tst_ProgressStore::aFileLockedByAnotherCopyDropsTheGameAndRecordsAgainOnceFree()
{
    ScriptedPrompter prompter;
    ProgressStore store(&prompter);
    // A 50 ms busy timeout makes a blocked write give up quickly instead of waiting.
    store.setBusyTimeout(50);
    QVERIFY(store.open(path()));
    const qint64 player = *store.addPlayer(u"A"_s);
    QVERIFY(store.recordGame(game(player, u"BEFORE"_s)));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other copy"_s);
        other.setDatabaseName(path());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // Another connection holds an exclusive lock, so both games are dropped with one message.
        // After it commits and closes, the next game records without a new message, leaving only
        // BEFORE and AFTER.
        QVERIFY(lock.exec(u"BEGIN EXCLUSIVE"_s));
        QVERIFY(!store.recordGame(game(player, u"DROPPED"_s)));
        QVERIFY(!store.recordGame(game(player, u"DROPPED"_s)));
        QCOMPARE(prompter.messages().size(), 1);
        QVERIFY(lock.exec(u"COMMIT"_s));
        other.close();
    }
    QSqlDatabase::removeDatabase(u"other copy"_s);
    QVERIFY(store.recordGame(game(player, u"AFTER"_s)));
    QCOMPARE(prompter.messages().size(), 1);
    QCOMPARE(rawQuery(path(), u"SELECT word FROM games ORDER BY id"_s), (QStringList{u"BEFORE"_s, u"AFTER"_s}));
}

void tst_ProgressStore::aFullDiskDropsTheGameAndKeepsEveryEarlierOne()
{
    ScriptedPrompter prompter;
    ProgressStore store(&prompter);
    QVERIFY(store.open(path()));
    const qint64 player = *store.addPlayer(u"A"_s);
    QVERIFY(store.recordGame(game(player, u"BEFORE"_s)));
    {
        // No file may grow past what the database and its log hold now.
        const qint64 largest = std::max(QFileInfo(path()).size(), QFileInfo(path() + u"-wal"_s).size());
        // The limit is 1024 bytes above the larger of the database and its WAL file. A record
        // carrying about 200 K letters cannot fit, yet the later small game must still record
        // without a second message and leave the file intact.
        const FileSizeLimit limit(rlim_t(largest) + 1024);
        QVERIFY(limit.isActive());
        GameRecord large = game(player, u"TOO LARGE"_s);
        large.letters = QString(200 * 1024, u'X');
        QVERIFY(!store.recordGame(large));
        QCOMPARE(prompter.messages().size(), 1);
    }
    QVERIFY(store.recordGame(game(player, u"AFTER"_s)));
    QCOMPARE(prompter.messages().size(), 1);
    QCOMPARE(rawQuery(path(), u"SELECT word FROM games ORDER BY id"_s), (QStringList{u"BEFORE"_s, u"AFTER"_s}));
    QCOMPARE(rawQuery(path(), u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
}

void tst_ProgressStore::killedWriterLeavesEveryCommittedGame()
{
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    QProcess writer;
    // The test binary starts itself as the writer through main's --write-games branch, on the same
    // database path.
    writer.start(QCoreApplication::applicationFilePath(), {u"--write-games"_s, path()});
    QVERIFY(writer.waitForStarted());
    int committed = 0;
    QByteArray pending;
    while (committed < 300) {
        QVERIFY2(writer.waitForReadyRead(10000), writer.readAllStandardError().constData());
        pending += writer.readAllStandardOutput();
        // Only complete lines count, and a partial number waits in pending. For example,
        // "12\n13\n1" gives complete "12\n13", leaves "1" pending and sets committed to 13.
        const qsizetype end = pending.lastIndexOf('\n');
        if (end < 0)
            continue;
        const QByteArray complete = pending.left(end);
        pending = pending.mid(end + 1);
        committed = complete.mid(complete.lastIndexOf('\n') + 1).toInt();
    }
    writer.kill(); // SIGKILL, in the middle of a transaction or between two
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

    QCOMPARE(rawQuery(path(), u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
    ProgressStore store;
    QVERIFY(store.open(path()));
    const QList<GameRecord> games = store.games();
    // The child may have committed more games than the parent read before the kill, so only the
    // first committed games are checked, in order word1 to wordN. The store must then still accept
    // a new game.
    QVERIFY(games.size() >= committed);
    for (int n = 0; n < committed; ++n)
        QCOMPARE(games.at(n).word, u"word%1"_s.arg(n + 1));
    QVERIFY(store.recordGame(game(games.first().player, u"NEXT"_s)));
}

// A custom main lets the same binary run as the writer child. QTEST_SET_MAIN_SOURCE_PATH does what
// QTEST_MAIN would otherwise do for finding test data.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--write-games") == 0)
        return writeGamesUntilKilled(QString::fromLocal8Bit(argv[2]));
    tst_ProgressStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_progressstore.moc"
