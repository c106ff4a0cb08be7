/*
 * Drives a real GameBoard and WordList through a PlayerSession backed by a ProgressStore, to check
 * what gets recorded and which word comes next. The Game fixture builds these in dependency order
 * over a fixed list of twenty words. With a player set, the tests expect each game to be stored
 * once, with its outcome, and a lost word to return after LeitnerPicker::ReturnGap - 1 others.
 * With no player, nothing is stored and the board keeps its own history. A store that failed to
 * open must neither stop play nor show its message again.
 */
#include "progress/playersession.h"
#include "progress/progressstore.h"

#include "diagnostics/errorreporter.h"
#include "diagnostics/tracelog.h"
#include "game/endscreens.h"
#include "game/gameboard.h"
#include "support/scriptedprompter.h"
#include "support/testfolders.h"
#include "wordlists/wordlist.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// No-op win and loss screens, so games can end without showing anything.
class NoEndScreens : public EndScreens
{
public:
    void showWin(const QString &, const QString &) override {}
    void showLoss(const QString &, const QString &) override {}
};

// A board over a list of twenty words, a store in a temporary folder and a session.
struct Game
{
    TestFolders folders;
    QTemporaryDir data;
    ScriptedPrompter prompter;
    // Members are built in declaration order, so each one's constructor arguments (log, errors,
    // prompter, wordList, store) already exist when it is built; moving a line above what it uses
    // would hand over an unbuilt object.
    TraceLog log{folders.programFolder()};
    ErrorReporter errors{log, prompter};
    WordList wordList{log, errors, prompter, folders.programFolder()};
    GameBoard board{log, prompter, wordList};
    NoEndScreens screens;
    ProgressStore store{&prompter};
    PlayerSession session{store, board, wordList, 5};
    Player child;

    // An empty storePath opens a fresh database in the temporary folder. A given path is used as
    // it is, which lets a test pass a folder the store cannot open.
    explicit Game(const QString &storePath = {})
    {
        board.setEndScreens(&screens);
        board.setTimerInterval(5);
        // A fixed seed keeps the board's own choices the same on every run.
        board.setRandomSeed(3);
        for (const char *word : {"APPLE", "BREAD", "CHAIR", "DANCE", "EAGLE", "FLAME", "GRAPE", "HOUSE", "IGLOO", "JUICE",
                                 "KNIFE", "LEMON", "MOUSE", "NURSE", "OCEAN", "PIANO", "QUEEN", "RIVER", "SNAKE", "TIGER"})
            wordList.WordTable.append({QString::fromLatin1(word), u"A hint."_s});
        // WordCount is not derived from the table, so it is set by hand to match the twenty
        // entries.
        wordList.WordCount = qint16(wordList.WordTable.size());
        wordList.CurrentWordList = u"/lists/twenty.dat"_s;
        store.open(storePath.isEmpty() ? data.filePath(u"progress.sqlite"_s) : storePath);
        // When addPlayer fails, as it does on an unusable store, the player still gets id 1 so
        // that a session can be set.
        if (const std::optional<qint64> id = store.addPlayer(u"Ana"_s))
            child = {*id, u"Ana"_s};
        else
            child = {1, u"Ana"_s};
    }
    int tile(QChar symbol) const { return board.tileSet().tileForKey(symbol); }
    // Guesses each letter of the word in turn. A tile already used is disabled, so a repeated
    // letter is guessed only once, and the game ends won with no new wrong guesses.
    void win()
    {
        for (QChar c : board.GameWord)
            if (board.tileEnabled(tile(c)))
                board.guessTile(tile(c));
    }
    // Guesses only letters absent from the word, in tile order, and stops as soon as the game is
    // over. The loss therefore uses exactly the wrong guesses the board allows, which the first
    // test reads as GameBoard::PartCount.
    void lose()
    {
        for (int i = 0; i < board.tileCount() && board.isPlaying(); ++i)
            if (!board.GameWord.contains(board.tileSet().symbol(i)))
                board.guessTile(i);
    }
    // Outcomes of all stored games, in the order the store returns them.
    QList<GameRecord::Outcome> outcomes()
    {
        QList<GameRecord::Outcome> result;
        for (const GameRecord &game : store.games())
            result.append(game.outcome);
        return result;
    }
};

constexpr auto Won = GameRecord::Outcome::Won;
constexpr auto Lost = GameRecord::Outcome::Lost;
constexpr auto GivenUp = GameRecord::Outcome::GivenUp;

} // namespace

class tst_PlayerSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withAPlayerALostWordComesBackDespiteTheHistory();
    void eachGameIsRecordedOnceWithHowItEnded_data();
    void eachGameIsRecordedOnceWithHowItEnded();
    void withoutAPlayerNothingIsRecordedAndTheBoardPicksAlone();
    void aStoreThatCannotRecordLeavesTheGamesToGoOn();
};

// The first game is lost, then ReturnGap more games are each won. The lost word must be absent
// from the first ReturnGap - 1 of them and be the last. The store must hold one loss followed by
// the wins, and the first record must keep the word, PartCount wrong guesses, the list path and
// sitting 1.
void tst_PlayerSession::withAPlayerALostWordComesBackDespiteTheHistory()
{
    Game g;
    g.session.setPlayer(g.child);
    g.board.SetUpGameWord();
    const QString lost = g.board.GameWord;
    g.lose();
    QStringList next;
    for (int n = 0; n < LeitnerPicker::ReturnGap; ++n) {
        g.board.SetUpGameWord();
        next.append(g.board.GameWord);
        g.win();
    }
    QCOMPARE(next.mid(0, LeitnerPicker::ReturnGap - 1).count(lost), 0);
    QCOMPARE(next.last(), lost);
    QCOMPARE(g.outcomes(), (QList<GameRecord::Outcome>{Lost, Won, Won, Won, Won}));
    const GameRecord first = g.store.games().constFirst();
    QCOMPARE(first.word, lost);
    QCOMPARE(first.wrongGuesses, GameBoard::PartCount);
    QCOMPARE(first.listFile, u"/lists/twenty.dat"_s);
    QCOMPARE(first.sitting, 1);
}

// Each row names how the first game, after one correct letter, is left, and gives the outcomes the
// store must then hold. A running game that is replaced, whose list is reloaded, that the program
// abandons or whose player is cleared is recorded once, as given up.
void tst_PlayerSession::eachGameIsRecordedOnceWithHowItEnded_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<GameRecord::Outcome>>("recorded");
    QTest::newRow("won_then_restart") << u"won"_s << QList<GameRecord::Outcome>{Won};
    QTest::newRow("restart_while_playing") << u"restart"_s << QList<GameRecord::Outcome>{GivenUp};
    QTest::newRow("another_list") << u"list"_s << QList<GameRecord::Outcome>{GivenUp};
    QTest::newRow("program_ends") << u"abandon"_s << QList<GameRecord::Outcome>{GivenUp};
    QTest::newRow("player_changes") << u"player"_s << QList<GameRecord::Outcome>{GivenUp};
    // A list tool keeps the game aside while it clears the board: the game is given up only
    // when it cannot go on, and goes on to be recorded once when it can.
    QTest::newRow("kept_aside_then_won") << u"aside_won"_s << QList<GameRecord::Outcome>{Won};
    QTest::newRow("kept_aside_list_changed") << u"aside_changed"_s << QList<GameRecord::Outcome>{GivenUp};
    QTest::newRow("kept_aside_program_ends") << u"aside_abandon"_s << QList<GameRecord::Outcome>{GivenUp};
}

// The first guess is a letter of the word, so every row has a guessed letter to check. The record
// must keep the word and list that letter first.
void tst_PlayerSession::eachGameIsRecordedOnceWithHowItEnded()
{
    QFETCH(QString, how);
    QFETCH(QList<GameRecord::Outcome>, recorded);
    Game g;
    g.session.setPlayer(g.child);
    g.board.SetUpGameWord();
    const QString word = g.board.GameWord;
    g.board.guessTile(g.tile(word.at(0)));
    if (how == u"won") {
        g.win();
        g.board.SetUpGameWord();
    } else if (how == u"restart") {
        g.board.SetUpGameWord();
    } else if (how == u"list") {
        g.wordList.InitializeVariables();
    } else if (how == u"abandon") {
        g.board.abandon();
    } else if (how.startsWith(u"aside")) {
        g.board.setGameAside();
        g.wordList.InitializeVariables();
        if (how == u"aside_abandon") {
            g.board.abandon();
        } else {
            // Changing a definition while the game is set aside means it cannot go on, so
            // resumeGameSetAside fails and the game counts as given up.
            if (how == u"aside_changed")
                g.wordList.WordTable[0].Definition = u"Changed while the tool was open."_s;
            // The game is won only if it resumed. SetUpGameWord then starts another game, which
            // must not add a second record for the first.
            if (g.board.resumeGameSetAside())
                g.win();
            g.board.SetUpGameWord();
        }
    } else {
        // The "player" row: clearing the player must close the running game as given up.
        g.session.setPlayer(std::nullopt);
    }
    QCOMPARE(g.outcomes(), recorded);
    QCOMPARE(g.store.games().constFirst().word, word);
    QCOMPARE(g.store.games().constFirst().letters.at(0), word.at(0));
}

// Setting a player and then clearing it leaves the session with none. Five lost games must add
// nothing to the store, and the board's UsedWords history must hold five distinct words.
void tst_PlayerSession::withoutAPlayerNothingIsRecordedAndTheBoardPicksAlone()
{
    Game g;
    g.session.setPlayer(g.child);
    g.session.setPlayer(std::nullopt);
    for (int n = 0; n < 5; ++n) {
        g.board.SetUpGameWord();
        g.lose();
    }
    QVERIFY(g.store.games().isEmpty());
    // The board's own history: five different words.
    QStringList history;
    for (int i = 0; i < g.board.UsedWordCount; ++i)
        history.append(g.board.UsedWords.at(std::size_t(i)));
    QCOMPARE(history.size(), 5);
    QCOMPARE(QSet<QString>(history.begin(), history.end()).size(), 5);
}

// Passing a folder as the database path makes open fail with exactly one message. Three games must
// still start and end normally without any further message, and a fourth game must still start.
void tst_PlayerSession::aStoreThatCannotRecordLeavesTheGamesToGoOn()
{
    QTemporaryDir folder;
    Game g(folder.path()); // a folder where the database should be
    QCOMPARE(g.prompter.messages().size(), 1);
    g.session.setPlayer(g.child);
    for (int n = 0; n < 3; ++n) {
        g.board.SetUpGameWord();
        QVERIFY(g.board.isPlaying());
        g.lose();
    }
    QCOMPARE(g.prompter.messages().size(), 1);
    // The boxes still work for this sitting: the lost word comes back.
    g.board.SetUpGameWord();
    QVERIFY(g.board.isPlaying());
}

QTEST_GUILESS_MAIN(tst_PlayerSession)
#include "tst_playersession.moc"
