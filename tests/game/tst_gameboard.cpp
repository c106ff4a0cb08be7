/*
 * Qt Test suite for GameBoard's rules, covering how it picks words from a WordList against a
 * history of used words, lays the word into slots and takes guesses by tile or key. It also covers
 * how it counts misses on the gallows, pauses on Timer1 before handing the result to its end
 * screens, handles the hint settings and writes its traces. Game wires a board to a word list, a
 * ScriptedPrompter that records each message and answers from queued input, a TraceLog in a test
 * folder, and FakeEndScreens that record each end instead of showing it. DuringThePick polls with
 * a zero-interval timer to run a command once while SetUpGameWord is still picking.
 */
#include "game/endscreens.h"
#include "game/gameboard.h"
#include "game/letters.h"
#include "wordlists/gametext.h"

#include "diagnostics/errorreporter.h"
#include "diagnostics/tracelog.h"
#include "support/scriptedprompter.h"
#include "support/testfolders.h"
#include "wordlists/wordlist.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Records the end screens the board shows; whileShown runs while one is "on the screen".
class FakeEndScreens : public EndScreens
{
public:
    // One end screen as the board asked for it: a win or a loss, with the word and definition
    // handed over.
    struct Shown
    {
        bool win;
        QString word;
        QString definition;
    };

    // Both overrides funnel into show, so a test sees the outcome only in the win flag of its
    // record.
    void showWin(const QString &word, const QString &definition) override { show(true, word, definition); }
    void showLoss(const QString &word, const QString &definition) override { show(false, word, definition); }

    // whileShown runs synchronously inside the board's call, so it sees the board exactly as it
    // stands when the screen would be up.
    QList<Shown> shown;
    std::function<void()> whileShown;

private:
    // The record is appended before whileShown runs, so the callback can already count its own
    // screen.
    void show(bool win, const QString &word, const QString &definition)
    {
        shown.append({win, word, definition});
        if (whileShown)
            whileShown();
    }
};

// The exact texts the prompter must record, compared whole.
const QString LessThanTwoWords = u"Your word list has less than 2 words. You must select a word list with at "
                                 u"least 2 words to play the game."_s;
const QString WhenShownQuestion = u"How many guesses remaining when hints are enabled? (0 disables hints, for 10 "
                                  u"they are always enabled)"_s;

// A board over a word list filled directly, with a short Timer1 and fake end screens.
struct Game
{
    // Declaration order is construction order: each member is built after the ones it is given,
    // folders first and board after the word list it reads.
    TestFolders folders;
    ScriptedPrompter prompter;
    TraceLog log{folders.programFolder()};
    ErrorReporter errors{log, prompter};
    WordList wordList{log, errors, prompter, folders.programFolder()};
    GameBoard board{log, prompter, wordList};
    FakeEndScreens screens;

    // A 10 ms Timer1 keeps the pause before each end screen short. The seed makes the picks
    // repeatable, which pinnedSeedPinsThePicks relies on.
    explicit Game(const QStringList &words = {}, quint32 seed = 1)
    {
        board.setEndScreens(&screens);
        board.setTimerInterval(10);
        board.setRandomSeed(seed);
        setWords(words);
    }

    // Entries "word=definition" (or just "word"), WordCount as many.
    void setWords(const QStringList &entries)
    {
        // Entries are split at the first '=', so "a=b=c" gives the word "a" and the definition
        // "b=c", and an entry without '=' gets an empty definition. Nothing is trimmed here, and
        // duplicates are kept and counted in WordCount.
        wordList.WordTable.clear();
        for (const QString &entry : entries) {
            const qsizetype eq = entry.indexOf(u'=');
            wordList.WordTable.append({eq < 0 ? entry : entry.left(eq), eq < 0 ? QString() : entry.mid(eq + 1)});
        }
        wordList.WordCount = qint16(entries.size());
    }

    // The tile of a letter or digit on the board, -1 for none.
    int tile(QChar symbol) const { return board.tileSet().tileForKey(symbol); }
    // A symbol without a tile passes -1 to guessTile.
    void guess(QChar symbol) { board.guessTile(tile(symbol)); }

    // Guesses symbols of the board the word lacks until the game ends or n misses are made.
    void miss(int n)
    {
        const QString word = board.GameWord.toUpper();
        for (int i = 0; i < board.tileCount() && n > 0; ++i) {
            const QChar symbol = board.tileSet().symbol(i);
            if (!word.contains(symbol) && board.tileEnabled(i)) {
                guess(symbol);
                --n;
            }
        }
    }

    // Guesses every letter and digit of the word: a win.
    void solve()
    {
        // A repeated letter is guessed once, because its tile is disabled after the first guess.
        // Signs without a tile, such as '-' or a space, are skipped.
        for (QChar c : board.GameWord.toUpper()) {
            if (tile(c) >= 0 && board.tileEnabled(tile(c)))
                guess(c);
        }
    }

    // A hidden slot reads as a space and an unfound slot, whose caption is three spaces, as '_'. A
    // found slot reads as its caption, so "hello" after L reads "__LL_".
    QString slots() const
    {
        QString text;
        for (int i = 0; i < board.WordLength && i < GameBoard::SlotCount; ++i) {
            const GameRules::Slot &slot = board.slot(i);
            text += !slot.visible ? u" "_s : slot.caption == u"   "_s ? u"_"_s : slot.caption;
        }
        return text;
    }

    // Counts the visible gallows parts, from none up to PartCount.
    int partsShown() const
    {
        int shown = 0;
        for (int part = 0; part < GameBoard::PartCount; ++part)
            shown += board.partVisible(part) ? 1 : 0;
        return shown;
    }

    // The word as the board holds it: the letters laid out in the slots.
    QString boardWord() const
    {
        // Reads the letters laid out on the board rather than GameWord, so a test can see whether
        // the two agree.
        QString word;
        for (int j = 0; j < board.WordLength && j < GameBoard::SlotCount; ++j)
            word += board.WordLetters.at(std::size_t(j));
        return word;
    }

    // Guesses every letter laid out on the board (not of GameWord): a win, if the
    // board and the game word agree.
    void solveTheBoard()
    {
        // Guesses from the board, not from GameWord, so the end screen then shows which word the
        // board thinks it won.
        for (QChar c : boardWord()) {
            if (tile(c) >= 0 && board.tileEnabled(tile(c)))
                guess(c);
        }
    }

    // QFileInfo gives 0 for a missing file. Only a change in size is used, as a sign that a trace
    // line was written.
    qint64 logSize() const { return QFileInfo(folders.programFolder() + u"/LogFile.Txt"_s).size(); }

    // Only the first UsedWordCount cells count as the history; any later cells are ignored.
    QStringList history() const
    {
        QStringList words;
        for (int i = 0; i < board.UsedWordCount; ++i)
            words << board.UsedWords.at(std::size_t(i));
        return words;
    }
};

// Runs a command once in the middle of a pick: the first time events run after the
// pick's first history check (between two picks), or the first time they run inside
// the trace of its second check (the trace lets events run before the check is made).
class DuringThePick : public QObject
{
public:
    // BetweenPicks fires at the first poll after one history check. DuringACheck waits until the
    // log grows, which happens once a further trace line is written.
    enum When { BetweenPicks, DuringACheck };

    DuringThePick(const Game &game, When when, std::function<void()> command)
    {
        // A zero interval fires whenever the event loop runs, so the command lands at the first
        // chance the board gives events during its pick.
        m_poll.setInterval(0);
        // game is captured by reference, so it must outlive this object. The command is moved into
        // the lambda.
        connect(&m_poll, &QTimer::timeout, this, [this, &game, when, command = std::move(command)] {
            // Until the first check is counted the pick has not begun, so the poll keeps waiting.
            if (game.board.UsedWordChecks < 1)
                return;
            if (when == DuringACheck) {
                // Log lines written since the first check: the next check's trace.
                if (m_logSize < 0)
                    m_logSize = game.logSize();
                // The first eligible poll only records the baseline size. The command waits for
                // the first poll that finds the log longer.
                if (game.logSize() == m_logSize)
                    return;
            }
            // The timer stops before the command runs, so a command that itself runs events cannot
            // trigger a second firing.
            m_poll.stop();
            ++fired;
            command();
        });
        m_poll.start();
    }

    // Tests assert this is 1: the command ran exactly once.
    int fired = 0;

private:
    QTimer m_poll;
    // -1 means no baseline has been taken yet.
    qint64 m_logSize = -1;
};

} // namespace

class TestGameBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- word selection and the history -------------------------------------------

    void historyRecordsNewWordsAndFindsRepeatsCaseSensitively()
    {
        // Each call counts as one check, and a new word is recorded as it is checked. The
        // comparison is case-sensitive, so "Fig" is new after "fig", while "fig" a third time is
        // found.
        Game game;
        QVERIFY(!game.board.WordAlreadyUsed(u"fig"_s));
        QVERIFY(!game.board.WordAlreadyUsed(u"Fig"_s));
        QVERIFY(game.board.WordAlreadyUsed(u"fig"_s));
        QCOMPARE(game.history(), (QStringList{u"fig"_s, u"Fig"_s}));
        QCOMPARE(game.board.UsedWordChecks, 3);
    }

    // The first call records "fig" and checks 2 to 100 all find it, with the counter reaching 100.
    // The 101st call resets the counter to 0 and records "fig" as the only word, and cell 1 being
    // empty shows that the cells were blanked, not only the count reset.
    void hundredAndFirstCheckEmptiesTheHistory()
    {
        Game game;
        game.board.WordAlreadyUsed(u"fig"_s);
        for (int check = 2; check <= 100; ++check)
            QVERIFY(game.board.WordAlreadyUsed(u"fig"_s));
        QCOMPARE(game.board.UsedWordChecks, 100);
        // The 101st check empties the history first, so the word is new again.
        QVERIFY(!game.board.WordAlreadyUsed(u"fig"_s));
        QCOMPARE(game.history(), QStringList{u"fig"_s});
        QCOMPARE(game.board.UsedWordChecks, 0);
        QVERIFY(game.board.UsedWords.at(1).isEmpty());
    }

    // Once every cell is taken, a new word is reported unused but not stored, and the count stays
    // at UsedWordCells. "50" is one of the numbers stored, so this passes only while UsedWordCells
    // is above 50.
    void fullHistoryRecordsNothingMoreAndAcceptsTheWord()
    {
        Game game;
        for (int i = 0; i < GameBoard::UsedWordCells; ++i)
            QVERIFY(!game.board.WordAlreadyUsed(QString::number(i)));
        QCOMPARE(game.board.UsedWordCount, GameBoard::UsedWordCells);
        QVERIFY(!game.board.WordAlreadyUsed(u"one more"_s));
        QCOMPARE(game.board.UsedWordCount, GameBoard::UsedWordCells);
        QVERIFY(game.board.WordAlreadyUsed(u"50"_s));
    }

    // Neither apple nor pear has a B, so the first miss marks B as Wrong. Clearing through the
    // word list then resets the board's history, misses, letters, parts, tiles and slots, and
    // leaves no game running.
    void initializeVariablesEmptiesTheHistoryAndClearsTheBoard()
    {
        Game game({u"apple"_s, u"pear"_s});
        game.board.SetUpGameWord();
        game.miss(2);
        QCOMPARE(game.board.UsedWordCount, 1);
        QCOMPARE(game.board.tileState(game.tile(u'B')), GameRules::TileState::Wrong);
        game.wordList.InitializeVariables();
        QCOMPARE(game.board.UsedWordCount, 0);
        QCOMPARE(game.board.MissCount, 0);
        QCOMPARE(game.board.LettersShown, 0);
        QCOMPARE(game.partsShown(), 0);
        for (int tile = 0; tile < game.board.tileCount(); ++tile) {
            QVERIFY(!game.board.tileEnabled(tile));
            QCOMPARE(game.board.tileState(tile), GameRules::TileState::NotGuessed);
        }
        for (int i = 0; i < GameBoard::SlotCount; ++i)
            QCOMPARE(game.board.slot(i), (GameRules::Slot{u"   "_s, false}));
        QVERIFY(!game.board.isPlaying());
        // The word and the hint button are left as they are.
        QVERIFY(!game.board.GameWord.isEmpty());
    }

    // These rows bear out the rule that a loss empties the history once the used count reaches the
    // list size or fifty, whichever is smaller: 3 of 3 and 50 of 80 empty it, while 2 of 3 and 49
    // of 80 keep it.
    void endOfGameRuleEmptiesTheHistory_data()
    {
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<int>("usedBefore");
        QTest::addColumn<int>("usedAfter");

        QTest::newRow("small_list_played_through") << 3 << 3 << 0;
        QTest::newRow("small_list_not_yet") << 3 << 2 << 2;
        QTest::newRow("fifty_words_played_through") << 50 << 50 << 0;
        QTest::newRow("large_list_fifty_used") << 80 << 50 << 0;
        QTest::newRow("large_list_fewer_used") << 80 << 49 << 49;
    }

    void endOfGameRuleEmptiesTheHistory()
    {
        QFETCH(int, wordCount);
        QFETCH(int, usedBefore);
        QFETCH(int, usedAfter);

        QStringList words;
        for (int i = 0; i < wordCount; ++i)
            words << u"w"_s + QString::number(i);
        Game game(words);
        game.board.SetUpGameWord();
        // The pick has already recorded one word; the count is then overwritten to the row's value
        // before the game is lost.
        game.board.UsedWordCount = qint16(usedBefore);
        int countWhileShown = -1;
        game.screens.whileShown = [&] { countWhileShown = game.board.UsedWordCount; };
        // Ten misses on a short word always reach the tenth miss, which loses.
        game.miss(10);
        QCOMPARE(game.screens.shown.size(), 1);
        QCOMPARE(countWhileShown, usedBefore); // applied after the screen is closed
        QCOMPARE(int(game.board.UsedWordCount), usedAfter);
    }

    // Twenty seeds each play three rounds: a loss, a win, then a loss. The history must keep the
    // three words apart whatever the random draws.
    void threeWordsComeOnceEachBeforeAnyRepeats()
    {
        for (quint32 seed = 1; seed <= 20; ++seed) {
            Game game({u"apple"_s, u"pear"_s, u"plum"_s}, seed);
            QSet<QString> played;
            for (int round = 0; round < 3; ++round) {
                game.board.SetUpGameWord();
                played << game.board.GameWord;
                round % 2 ? game.solve() : game.miss(10);
            }
            QCOMPARE(played.size(), 3);
            QCOMPARE(game.screens.shown.size(), 3);
            // The third end screen emptied the history: the fourth game may bring any word.
            QCOMPARE(game.board.UsedWordCount, 0);
        }
    }

    // Twelve rounds without finishing a game: two boards with seed 42 must pick the same sequence,
    // and seed 43 a different one.
    void pinnedSeedPinsThePicks()
    {
        const QStringList words{u"ant"_s, u"bee"_s, u"cat"_s, u"dog"_s, u"eel"_s, u"fox"_s, u"gnu"_s};
        QStringList first;
        QStringList second;
        for (QStringList *picks : {&first, &second}) {
            Game game(words, 42);
            for (int round = 0; round < 12; ++round) {
                game.board.SetUpGameWord();
                *picks << game.board.GameWord;
            }
        }
        QCOMPARE(first, second);
        Game other(words, 43);
        QStringList third;
        for (int round = 0; round < 12; ++round) {
            other.board.SetUpGameWord();
            third << other.board.GameWord;
        }
        QVERIFY(third != first);
    }

    // "fig" appears twice among the three entries, yet the second pick differs from the first, and
    // the history holds two distinct words.
    void duplicateEntriesCountAsOneWord()
    {
        Game game({u"fig"_s, u"fig"_s, u"date"_s});
        game.board.SetUpGameWord();
        const QString first = game.board.GameWord;
        game.board.SetUpGameWord();
        QVERIFY(game.board.GameWord != first);
        const QStringList history = game.history();
        QCOMPARE(QSet<QString>(history.begin(), history.end()).size(), 2);
    }

    // Either entry may be picked, and the second has no definition, hence the alternative. Both
    // must come out as "fig" without spaces.
    void wordsAreTrimmedOfSpacesOnly()
    {
        Game game({u"  fig = A small fruit.  "_s, u"  fig "_s});
        game.board.SetUpGameWord();
        QCOMPARE(game.board.GameWord, u"fig"_s);
        QVERIFY(game.board.GameDefinition == u"A small fruit."_s || game.board.GameDefinition.isEmpty());
    }

    // A 21-character word exceeds the 20-slot limit. Over 30 rounds with seed 7 it is never
    // played, and no message is shown for skipping it.
    void longWordIsNeverPlayed()
    {
        const QString longWord(21, u'x');
        Game game({longWord, u"fig"_s, u"date"_s}, 7);
        for (int round = 0; round < 30; ++round) {
            game.board.SetUpGameWord();
            QVERIFY(game.board.GameWord != longWord);
            QVERIFY(game.board.WordLength <= 20);
            game.miss(10);
        }
        QVERIFY(game.prompter.messages().isEmpty());
    }

    // With only long words the pick gives up with a message. WordLength still shows an oversize
    // word, no game runs and every slot stays hidden.
    void listOfOnlyLongWordsIsGivenUpAfterTenThousandPicks()
    {
        Game game({QString(21, u'x'), QString(25, u'y')});
        game.board.SetUpGameWord();
        QCOMPARE(game.prompter.messages(), QStringList{u"Error in word list. Please select a different word list."_s});
        QVERIFY(game.board.WordLength > 20);
        QVERIFY(!game.board.isPlaying());
        for (int i = 0; i < GameBoard::SlotCount; ++i)
            QVERIFY(!game.board.slot(i).visible);
        // Nothing can be guessed on that board.
        game.guess(u'X');
        QCOMPARE(game.board.MissCount, 0);
        QCOMPARE(game.partsShown(), 0);
    }

    // The count, not the table, decides: the last row has two real entries but a count of -3.
    void listOfFewerThanTwoWordsIsRefused_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("wordCount");
        QTest::newRow("one_word") << QStringList{u"fig"_s} << 1;
        QTest::newRow("empty_list") << QStringList{} << 0;
        QTest::newRow("negative_count") << QStringList{u"fig"_s, u"date"_s} << -3;
    }

    void listOfFewerThanTwoWordsIsRefused()
    {
        QFETCH(QStringList, words);
        QFETCH(int, wordCount);
        Game game(words);
        // The count is overwritten after setWords, which set it from the entries.
        game.wordList.WordCount = qint16(wordCount);
        // A stale word is planted to show that the refusal empties GameWord.
        game.board.GameWord = u"old"_s;
        game.board.SetUpGameWord();
        QCOMPARE(game.prompter.messages(), QStringList{LessThanTwoWords});
        QVERIFY(game.board.GameWord.isEmpty());
        QVERIFY(!game.board.isPlaying());
        for (int tile = 0; tile < game.board.tileCount(); ++tile)
            QVERIFY(!game.board.tileEnabled(tile));
    }

    // Two identical entries make the pick certain. The space in "ice cream" counts as already
    // shown, so LettersShown starts at 1, and slots 9 onward stay hidden.
    void setUpLaysTheWordOutAndEnablesEveryTile()
    {
        Game game({u"ice cream=Cold."_s, u"ice cream=Cold."_s});
        game.board.SetUpGameWord();
        QCOMPARE(game.slots(), u"___ _____"_s);
        QCOMPARE(game.board.WordLength, 9);
        QCOMPARE(game.board.LettersShown, 1);
        QCOMPARE(game.board.MissCount, 0);
        for (int tile = 0; tile < game.board.tileCount(); ++tile)
            QVERIFY(game.board.tileEnabled(tile));
        for (int i = 9; i < GameBoard::SlotCount; ++i)
            QVERIFY(!game.board.slot(i).visible);
        QCOMPARE(game.board.GameDefinition, u"Cold."_s);
    }

    // --- guessing ------------------------------------------------------------------

    void letterThatOccursTwiceIsRevealedByOneGuess()
    {
        // LettersShown counts revealed slots, not guesses: one guess of L reveals two.
        Game game({u"hello"_s, u"hello"_s});
        game.board.SetUpGameWord();
        game.guess(u'l');
        QCOMPARE(game.slots(), u"__LL_"_s);
        QCOMPARE(game.board.LettersShown, 2);
        QCOMPARE(game.board.MissCount, 0);
        QVERIFY(!game.board.tileEnabled(game.tile(u'L')));
    }

    // After miss k, exactly parts 0 to k-1 are visible. The tenth miss brings up the right leg and
    // the loss screen, while MissCount still reads 9. gallowsChanged fires once per miss, ten
    // times in all.
    void missesShowTheGallowsInOrderAndTheTenthLoses()
    {
        Game game({u"fig=A small fruit."_s, u"fig=A small fruit."_s});
        game.board.SetUpGameWord();
        QSignalSpy gallows(&game.board, &GameBoard::gallowsChanged);
        for (int miss = 1; miss <= 9; ++miss) {
            game.miss(1);
            QCOMPARE(game.board.MissCount, miss);
            for (int part = 0; part < GameBoard::PartCount; ++part)
                QCOMPARE(game.board.partVisible(part), part < miss);
            QVERIFY(game.screens.shown.isEmpty());
        }
        game.miss(1);
        QVERIFY(game.board.partVisible(GameBoard::RightLeg));
        QCOMPARE(game.board.MissCount, 9);
        QCOMPARE(game.screens.shown.size(), 1);
        QVERIFY(!game.screens.shown.first().win);
        QCOMPARE(game.screens.shown.first().word, u"fig"_s);
        QCOMPARE(game.screens.shown.first().definition, u"A small fruit."_s);
        QCOMPARE(gallows.size(), 10);
        QVERIFY(!game.board.isPlaying());
    }

    // A win after nine misses leaves all nine parts standing.
    void lastLetterAfterNineMissesWinsWithTheGallowsKept()
    {
        Game game({u"fig=A small fruit."_s, u"fig=A small fruit."_s});
        game.board.SetUpGameWord();
        game.miss(9);
        game.solve();
        QCOMPARE(game.screens.shown.size(), 1);
        QVERIFY(game.screens.shown.first().win);
        QCOMPARE(game.partsShown(), 9);
        QCOMPARE(game.slots(), u"FIG"_s);
    }

    // A list of arithmetic problems: the answer is hidden, its digits are guessed on
    // digit tiles, by click or key, and the signs show from the start.
    void numbersArePlayedWithDigitTiles_data()
    {
        // Each row gives the answer, the slots before any key, the keys typed, and the slots after
        // each key. In the fraction row, the space and the '/' show from the start.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("afterEachKey");

        QTest::newRow("two_digits") << u"12"_s << u"__"_s << u"921"_s << QStringList{u"__"_s, u"_2"_s, u"12"_s};
        QTest::newRow("repeated_digit") << u"100"_s << u"___"_s << u"01"_s << QStringList{u"_00"_s, u"100"_s};
        QTest::newRow("negative") << u"-35"_s << u"-__"_s << u"53"_s << QStringList{u"-_5"_s, u"-35"_s};
        QTest::newRow("fraction") << u"3 1/2"_s << u"_ _/_"_s << u"321"_s
                                  << QStringList{u"3 _/_"_s, u"3 _/2"_s, u"3 1/2"_s};
    }

    void numbersArePlayedWithDigitTiles()
    {
        QFETCH(QString, answer);
        QFETCH(QString, atStart);
        QFETCH(QString, keys);
        QFETCH(QStringList, afterEachKey);

        Game game({answer + u"=The problem."_s, answer + u"=The problem."_s});
        game.board.SetUpGameWord();
        // A list of numbers gets the digit tile set, the same set forWords gives for "0": ten
        // tiles.
        QCOMPARE(game.board.tileSet(), TileSet::forWords({u"0"_s}));
        QCOMPARE(game.board.tileCount(), 10);
        QCOMPARE(game.slots(), atStart);
        QVERIFY(game.board.isPlaying());
        for (qsizetype i = 0; i < keys.size(); ++i) {
            // Keys go in as their Unicode values, as the board's keyPress takes them.
            game.board.keyPress(keys.at(i).unicode());
            QCOMPARE(game.slots(), afterEachKey.at(i));
        }
        QCOMPARE(game.screens.shown.size(), 1);
        QVERIFY(game.screens.shown.first().win);
        QCOMPARE(game.screens.shown.first().word, answer);
        // A wrong digit was a miss, shown on its tile as one.
        QCOMPARE(game.board.MissCount, keys.contains(u'9') ? 1 : 0);
    }

    void foundLettersShowAsTheWordWritesThem_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("afterEachKey");

        // σ and ς are one letter; the end of the word keeps its final form.
        QTest::newRow("greek_final_sigma") << u"\u03c3\u03bf\u03c6\u03cc\u03c2"_s << u"\u03a3\u03bf"_s
                                           << QStringList{u"\u03a3___\u03c2"_s, u"\u03a3\u039f__\u03c2"_s};
        QTest::newRow("sharp_s_one_slot") << u"Stra\u00dfe"_s << u"\u00dfs"_s
                                          << QStringList{u"____\u00df_"_s, u"S___\u00df_"_s};
        QTest::newRow("turkish_i") << u"\u0131\u015f\u0131k"_s << u"Ii"_s
                                   << QStringList{u"I_I_"_s, u"I_I_"_s};
    }

    // WordLength is counted as GameText counts the word, not by QString length, so letters the
    // tiles treat as one take one slot. In the last row the second key leaves the slots as the
    // first left them.
    void foundLettersShowAsTheWordWritesThem()
    {
        QFETCH(QString, word);
        QFETCH(QString, keys);
        QFETCH(QStringList, afterEachKey);

        Game game({word + u"=x"_s, word + u"=y"_s});
        game.board.SetUpGameWord();
        QCOMPARE(game.board.WordLength, GameText::length(word));
        for (qsizetype i = 0; i < keys.size(); ++i) {
            game.board.keyPress(keys.at(i).unicode());
            QCOMPARE(game.slots(), afterEachKey.at(i));
        }
    }

    // Letters and digits together give 36 tiles. The key 2 reveals both 2s, 5 is a miss marked
    // Wrong on its tile, and D reveals the last slot for the win.
    void wordOfLettersAndDigitsHasBothSetsOfTiles()
    {
        Game game({u"r2-d2=A robot."_s, u"r2-d2=A robot."_s});
        game.board.SetUpGameWord();
        QCOMPARE(game.board.tileCount(), 36);
        QCOMPARE(game.slots(), u"__-__"_s);
        game.board.keyPress('r');
        game.board.keyPress('2');
        game.board.keyPress('5');
        QCOMPARE(game.slots(), u"R2-_2"_s);
        QCOMPARE(game.board.MissCount, 1);
        QCOMPARE(game.board.tileState(game.tile(u'5')), GameRules::TileState::Wrong);
        QCOMPARE(game.board.tileState(game.tile(u'2')), GameRules::TileState::Right);
        game.board.keyPress('D');
        QCOMPARE(game.screens.shown.size(), 1);
        QVERIFY(game.screens.shown.first().win);
    }

    // tileSetChanged fires only when the set actually changes. Letters to digits fires once,
    // digits again fires nothing, and back to letters fires a second time.
    void tileSetFollowsTheListAtEachSetUp()
    {
        Game game({u"fig"_s, u"yew"_s});
        QSignalSpy changed(&game.board, &GameBoard::tileSetChanged);
        game.board.SetUpGameWord();
        QCOMPARE(game.board.tileSet(), TileSet::letters());
        QCOMPARE(changed.size(), 0); // the board starts with the letters

        game.setWords({u"12=3 x 4"_s, u"7=3 + 4"_s});
        game.board.SetUpGameWord();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(game.board.tileCount(), 10);
        for (int tile = 0; tile < game.board.tileCount(); ++tile)
            QVERIFY(game.board.tileEnabled(tile));
        game.board.SetUpGameWord();
        QCOMPARE(changed.size(), 1); // the same set again: nothing to rebuild

        // A cleared board keeps its tiles, greyed.
        game.wordList.InitializeVariables();
        QCOMPARE(game.board.tileCount(), 10);
        QVERIFY(!game.board.tileEnabled(0));

        game.setWords({u"fig"_s, u"yew"_s});
        game.board.SetUpGameWord();
        QCOMPARE(changed.size(), 2);
        QCOMPARE(game.board.tileSet(), TileSet::letters());
        // Only the entries the game draws from count: one past the count does not.
        game.setWords({u"fig"_s, u"yew"_s});
        // The extra entry lies past WordCount, so its digits leave the board on letters.
        game.wordList.WordTable.append({u"42"_s, QString()});
        game.board.SetUpGameWord();
        QCOMPARE(game.board.tileSet(), TileSet::letters());
    }

    // "--" has nothing to guess: both slots count as shown from the start, and only ten misses can
    // end the game.
    void wordWithNothingToGuessCanOnlyBeLost()
    {
        Game game({u"--=Two dashes."_s, u"--=Two dashes."_s});
        game.board.SetUpGameWord();
        QCOMPARE(game.slots(), u"--"_s);
        QCOMPARE(game.board.LettersShown, 2);
        game.miss(10);
        QCOMPARE(game.screens.shown.size(), 1);
        QVERIFY(!game.screens.shown.first().win);
    }

    // An empty word still starts a game, with no visible slots. Every tile is a miss, so it ends
    // in a loss with an empty word on the screen.
    void emptyEntryGivesAGameWithoutSlotsThatEndsInALoss()
    {
        Game game({QString(), QString()});
        game.board.SetUpGameWord();
        QVERIFY(game.board.isPlaying());
        QCOMPARE(game.board.WordLength, 0);
        for (int i = 0; i < GameBoard::SlotCount; ++i)
            QVERIFY(!game.board.slot(i).visible);
        game.miss(10);
        QCOMPARE(game.screens.shown.size(), 1);
        QVERIFY(!game.screens.shown.first().win);
        QVERIFY(game.screens.shown.first().word.isEmpty());
    }

    // Keys match tiles in either case. A second Z after z, a digit on a letter board and a space
    // all change nothing, so MissCount stays at 1.
    void keysGuessInEitherCaseAndIgnoreUsedLettersAndOtherKeys()
    {
        Game game({u"hello"_s, u"hello"_s});
        game.board.SetUpGameWord();
        game.board.keyPress('h');
        QCOMPARE(game.slots(), u"H____"_s);
        game.board.keyPress('E');
        QCOMPARE(game.slots(), u"HE___"_s);
        game.board.keyPress('z');
        QCOMPARE(game.board.MissCount, 1);
        game.board.keyPress('Z'); // used already: ignored
        game.board.keyPress('5');
        game.board.keyPress(' ');
        QCOMPARE(game.board.MissCount, 1);
    }

    // The winning guess returns only after the end screen has shown, so the wait for the tick runs
    // inside it. By the time the screen is up, at least one tick has passed and WaitForTimer is
    // false again.
    void pauseBeforeTheEndScreenLastsUntilTheNextTick()
    {
        Game game({u"ab"_s, u"ab"_s});
        game.board.setTimerInterval(150);
        game.board.SetUpGameWord();
        game.guess(u'A');
        int ticks = 0;
        connect(&game.board.timer1(), &QTimer::timeout, this, [&] { ++ticks; });
        bool waitingWhenShown = true;
        int ticksWhenShown = -1;
        game.screens.whileShown = [&] {
            waitingWhenShown = game.board.WaitForTimer;
            ticksWhenShown = ticks;
        };
        const int ticksBefore = ticks;
        game.guess(u'B');
        QCOMPARE(game.screens.shown.size(), 1);
        QVERIFY(ticksWhenShown > ticksBefore);
        QVERIFY(!waitingWhenShown);
    }

    // The zero-delay timer runs inside the pause after the winning B. A miss by tile or key there,
    // and a guess while the screen is up, change nothing: no miss is counted and Z stays enabled.
    void guessesDuringThePauseOrTheScreenAreIgnored()
    {
        Game game({u"ab"_s, u"ab"_s});
        game.board.setTimerInterval(100);
        game.board.SetUpGameWord();
        game.guess(u'A');
        // Events run during the pause: try a miss and the same winning letter again.
        QTimer::singleShot(0, this, [&] {
            game.guess(u'Z');
            game.board.keyPress('y');
        });
        game.screens.whileShown = [&] { game.guess(u'X'); };
        game.guess(u'B');
        QCOMPARE(game.screens.shown.size(), 1);
        QCOMPARE(game.board.MissCount, 0);
        QVERIFY(game.board.tileEnabled(game.tile(u'Z')));
    }

    // With a 60-second interval, the check 100 ms in finds the board still waiting and no screen
    // shown. abandon then ends the wait so that the guess can return.
    void pauseLastsWhileTheTimerDoesNotTick()
    {
        Game game({u"ab"_s, u"ab"_s});
        game.board.setTimerInterval(60000);
        game.board.SetUpGameWord();
        game.guess(u'A');
        bool waitingDuringPause = false;
        QTimer::singleShot(100, this, [&] {
            waitingDuringPause = game.board.WaitForTimer && game.screens.shown.isEmpty();
            game.board.abandon();
        });
        game.guess(u'B');
        QVERIFY(waitingDuringPause);
    }

    // abandon ends a 60-second pause long before it would tick, and no screen is shown for the
    // decided win.
    void abandonEndsThePauseWithoutAScreen()
    {
        Game game({u"ab"_s, u"ab"_s});
        game.board.setTimerInterval(60000);
        game.board.SetUpGameWord();
        game.guess(u'A');
        QTimer::singleShot(10, this, [&] { game.board.abandon(); });
        QElapsedTimer clock;
        clock.start();
        game.guess(u'B');
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(game.screens.shown.isEmpty());
    }

    // With four words, the first stays in the history, so the restart picks another. Misses and
    // parts are reset, and the abandoned game shows no screen.
    void restartAbandonsTheGameAndKeepsItsWordInTheHistory()
    {
        Game game({u"apple"_s, u"pear"_s, u"plum"_s, u"fig"_s});
        game.board.SetUpGameWord();
        const QString first = game.board.GameWord;
        game.miss(3);
        game.board.SetUpGameWord();
        QVERIFY(game.board.GameWord != first);
        QVERIFY(game.history().contains(first));
        QCOMPARE(game.board.MissCount, 0);
        QCOMPARE(game.partsShown(), 0);
        QVERIFY(game.screens.shown.isEmpty());
    }

    // --- commands that arrive while a word is picked or an end is pausing ------------

    void commandDuringAPickLeavesTheNewStateAlone_data()
    {
        // Each row is a command and the moment it arrives. when is stored as an int and cast back
        // to the enum in the test.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("when");

        QTest::newRow("restart_between_picks") << u"restart"_s << int(DuringThePick::BetweenPicks);
        QTest::newRow("restart_during_a_check") << u"restart"_s << int(DuringThePick::DuringACheck);
        QTest::newRow("another_list_between_picks") << u"another_list"_s << int(DuringThePick::BetweenPicks);
        QTest::newRow("board_cleared_between_picks") << u"clear"_s << int(DuringThePick::BetweenPicks);
        QTest::newRow("board_cleared_during_a_check") << u"clear"_s << int(DuringThePick::DuringACheck);
        QTest::newRow("program_ends_between_picks") << u"end"_s << int(DuringThePick::BetweenPicks);
        QTest::newRow("program_ends_during_a_check") << u"end"_s << int(DuringThePick::DuringACheck);
    }

    // Every word of the list is in the history, so the pick goes on drawing until the
    // hundred-and-first check empties it; the command arrives early in that run.
    void commandDuringAPickLeavesTheNewStateAlone()
    {
        QFETCH(QString, command);
        QFETCH(int, when);

        // Every word is already in the history and the check counter is at 0, so each draw repeats
        // until the 101st check empties the history.
        Game game({u"ox=An animal."_s, u"yak=A shaggy ox."_s, u"emu=A bird."_s});
        game.log.LogEnabled = true;
        game.board.UsedWords = {u"ox"_s, u"yak"_s, u"emu"_s};
        game.board.UsedWordCount = 3;
        game.board.UsedWordChecks = 0;

        int checksAtEnd = -1;
        qint64 logAtEnd = -1;
        // The "end" branch records the check count and log size at once, so the checks below can
        // prove nothing ran after abandon.
        DuringThePick during(game, DuringThePick::When(when), [&] {
            if (command == u"restart") {
                game.board.SetUpGameWord();
            } else if (command == u"another_list") {
                game.setWords({u"ant=An insect."_s, u"bee=It hums."_s});
                game.wordList.InitializeVariables();
                game.board.SetUpGameWord();
            } else if (command == u"clear") {
                game.wordList.InitializeVariables();
            } else {
                game.board.abandon();
                checksAtEnd = game.board.UsedWordChecks;
                logAtEnd = game.logSize();
            }
        });
        game.board.SetUpGameWord();
        // The command ran once, so the outer pick did pause for events.
        QCOMPARE(during.fired, 1);

        // After abandon, a further SetUpGameWord writes no trace and starts no game.
        if (command == u"end") {
            // The pick stopped at once: not one more draw, check or trace line.
            QCOMPARE(game.board.UsedWordChecks, checksAtEnd);
            QCOMPARE(game.logSize(), logAtEnd);
            QVERIFY(!game.board.isPlaying());
            game.board.SetUpGameWord();
            QCOMPARE(game.logSize(), logAtEnd);
            QVERIFY(!game.board.isPlaying());
            return;
        }
        if (command == u"clear") {
            // No game, and the history stays as the clearing left it: empty.
            QVERIFY(!game.board.isPlaying());
            QCOMPARE(game.history(), QStringList());
            return;
        }

        // The game the command set up stands: its word is the one on the board, it
        // alone is in the history, and the end screen shows it.
        QVERIFY(game.board.isPlaying());
        // The outer pick must not overwrite the game the command set up: the board shows that
        // game's word, and only that word is in the history.
        QCOMPARE(game.boardWord(), game.board.GameWord.toUpper());
        QCOMPARE(game.history(), QStringList{game.board.GameWord});
        if (command == u"another_list")
            QVERIFY(game.board.GameWord == u"ant"_s || game.board.GameWord == u"bee"_s);
        // Word and definition are taken together, so the screen must carry this pick's definition
        // and not one from the outer pick.
        const QString word = game.board.GameWord;
        const QString definition = game.board.GameDefinition;
        game.solveTheBoard();
        QCOMPARE(game.screens.shown.size(), 1);
        QCOMPARE(game.screens.shown.first().word, word);
        QCOMPARE(game.screens.shown.first().definition, definition);
    }

    void commandDuringThePauseShowsNoScreenOfTheAbandonedGame_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("restart_game") << true;
        QTest::newRow("board_cleared") << false;
    }

    // The win is decided and the board pauses before its screen; a command takes the
    // board meanwhile. The screen of the old word would contradict the board.
    void commandDuringThePauseShowsNoScreenOfTheAbandonedGame()
    {
        QFETCH(bool, restart);
        // Two words, so a restart is certain to bring the other one.
        Game game({u"ab"_s, u"cd"_s});
        game.board.setTimerInterval(100);
        game.board.SetUpGameWord();
        const QString first = game.board.GameWord;
        QSignalSpy ended(&game.board, &GameBoard::gameEnded);
        QTimer duringThePause;
        duringThePause.setInterval(0);
        // The timer polls until the board is waiting on Timer1 after the win, then runs the
        // command once.
        connect(&duringThePause, &QTimer::timeout, this, [&] {
            if (!game.board.WaitForTimer)
                return;
            duringThePause.stop();
            if (restart)
                game.board.SetUpGameWord();
            else
                game.wordList.InitializeVariables();
        });
        duringThePause.start();
        game.solve();
        // The stopped timer shows the command really ran during the pause.
        QVERIFY(!duringThePause.isActive());
        QVERIFY(game.screens.shown.isEmpty());
        QCOMPARE(ended.size(), 1); // an activation held back for the end may go ahead
        if (restart) {
            QVERIFY(game.board.isPlaying());
            QVERIFY(game.board.GameWord != first);
            QCOMPARE(game.boardWord(), game.board.GameWord.toUpper());
            game.solveTheBoard();
            QCOMPARE(game.screens.shown.size(), 1);
            QCOMPARE(game.screens.shown.first().word, game.board.GameWord);
        } else {
            QVERIFY(!game.board.isPlaying());
        }
    }

    // --- hints ---------------------------------------------------------------------

    void hintButtonComesUpAtTheThresholdMiss_data()
    {
        // Each row gives the threshold, whether hints are ticked, and the miss at which the button
        // appears, with 0 for never. The button comes up when the guesses left, ten minus the
        // misses, fall to the threshold: threshold 3 shows it at miss 7.
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("hintsEnabled");
        QTest::addColumn<int>("shownAtMiss"); // 0: never

        QTest::newRow("threshold_1_at_ninth") << 1 << true << 9;
        QTest::newRow("threshold_3_at_seventh") << 3 << true << 7;
        QTest::newRow("threshold_4_at_sixth") << 4 << true << 6;
        QTest::newRow("threshold_9_at_first") << 9 << true << 1;
        QTest::newRow("threshold_0_never") << 0 << true << 0;
        QTest::newRow("threshold_10_never_by_a_miss") << 10 << true << 0;
        QTest::newRow("hints_unticked_never") << 3 << false << 0;
    }

    // Nine misses are made one at a time, the button's visibility is checked after each, and the
    // spy counts its changes.
    void hintButtonComesUpAtTheThresholdMiss()
    {
        QFETCH(int, threshold);
        QFETCH(bool, hintsEnabled);
        QFETCH(int, shownAtMiss);

        Game game({u"fig"_s, u"fig"_s});
        game.board.HintThreshold = qint16(threshold);
        game.board.setHintsEnabled(hintsEnabled);
        game.board.SetUpGameWord();
        QSignalSpy button(&game.board, &GameBoard::hintButtonChanged);
        for (int miss = 1; miss <= 9; ++miss) {
            game.miss(1);
            const bool expected = shownAtMiss > 0 && miss >= shownAtMiss;
            QVERIFY2(game.board.hintButtonVisible() == expected, qPrintable(u"miss %1"_s.arg(miss)));
        }
        // The button comes up once and stays up, so exactly one change is signalled.
        if (shownAtMiss > 0) {
            QCOMPARE(button.size(), 1);
            QCOMPARE(button.first(), (QVariantList{true, true})); // shown with the focus
        }
    }

    // With threshold 10, ticking hints again shows the button at once, and a new game keeps it.
    // Below 10, a new game hides it.
    void setUpHidesTheHintButtonBelowTenAndKeepsItAtTen()
    {
        Game game({u"fig"_s, u"date"_s});
        game.board.HintThreshold = 10;
        game.board.toggleHintsEnabled();
        game.board.toggleHintsEnabled(); // ticked again with threshold 10: the button comes up
        QVERIFY(game.board.hintButtonVisible());
        game.board.SetUpGameWord();
        QVERIFY(game.board.hintButtonVisible());
        game.board.HintThreshold = 9;
        game.board.SetUpGameWord();
        QVERIFY(!game.board.hintButtonVisible());
    }

    // Each row pairs a threshold with the route that would bring the button up for a word.
    void numberIsAskedFromTheStartAndHasNoHintButton_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("command"); // what would bring the button up for a word
        QTest::newRow("threshold_9_first_miss") << 9 << u"miss"_s;
        QTest::newRow("threshold_10_when_shown") << 10 << u"whenShown"_s;
        QTest::newRow("threshold_10_enable_hints") << 10 << u"enableHints"_s;
    }

    // The problem is the question from the start; Show Hint would only repeat it. The
    // hint rules go on beneath: the next game of a word has its button as they have it.
    void numberIsAskedFromTheStartAndHasNoHintButton()
    {
        QFETCH(int, threshold);
        QFETCH(QString, command);
        // Both entries are numbers with problems as their definitions. The board asks the
        // definition as its question from the start, and every digit slot starts hidden.
        Game game({u"72=9 x 8"_s, u"72=8 x 9"_s});
        game.board.HintThreshold = qint16(threshold);
        QSignalSpy question(&game.board, &GameBoard::questionChanged);
        game.board.SetUpGameWord();
        QVERIFY(game.board.isPlaying());
        QCOMPARE(game.board.question(), game.board.GameDefinition);
        QVERIFY(game.board.question().contains(u" x "_s));
        QVERIFY(!question.isEmpty());
        QCOMPARE(game.slots(), u"__"_s);

        // Every change signalled on this route must carry false: the button never comes up for a
        // number.
        QSignalSpy button(&game.board, &GameBoard::hintButtonChanged);
        if (command == u"miss"_s) {
            game.miss(1);
        } else if (command == u"whenShown"_s) {
            game.prompter.queueInput(u"10"_s);
            game.board.whenShown();
        } else {
            game.board.toggleHintsEnabled();
            game.board.toggleHintsEnabled();
        }
        QVERIFY(!game.board.hintButtonVisible());
        for (const QList<QVariant> &change : button)
            QCOMPARE(change.first().toBool(), false);

        // A list of words: no question, and the button as the hint rules have it.
        game.setWords({u"fig=A fruit."_s, u"fig=A tree."_s});
        // After a switch to words the question is empty, and the hint state set on the number game
        // carries over: at threshold 10 the button is already up, and one miss brings it up at
        // either threshold.
        game.board.SetUpGameWord();
        QCOMPARE(game.board.question(), QString());
        if (threshold == 10)
            QVERIFY(game.board.hintButtonVisible());
        game.miss(1);
        QVERIFY(game.board.hintButtonVisible());
        // Cleared for a list tool, the board asks nothing.
        game.setWords({u"72=9 x 8"_s, u"72=8 x 9"_s});
        // Clearing through the word list empties the question that the number game set.
        game.board.SetUpGameWord();
        QVERIFY(!game.board.question().isEmpty());
        game.wordList.InitializeVariables();
        QCOMPARE(game.board.question(), QString());
    }

    // Each row gives a list and whether toggling plain letters restarts a game from it. Plain a to
    // z letters and digits keep their tiles, while an accent anywhere in the list changes them.
    void plainLettersRestartOnlyAGameWhoseTilesChange_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("a_to_z_only") << QStringList{u"fig"_s, u"fig"_s} << false;
        QTest::newRow("digits") << QStringList{u"72"_s, u"72"_s} << false;
        QTest::newRow("accented_word") << QStringList{u"p\u00e8re"_s, u"p\u00e8re"_s} << true;
        // The tiles are the list's: an accent anywhere in it changes the board of every game.
        QTest::newRow("accent_elsewhere_in_the_list") << QStringList{u"fig"_s, u"p\u00e8re"_s} << true;
    }

    // Ticked and unticked again in the middle of a game: only when the tiles of the game
    // change does it start over, and the player is told why.
    void plainLettersRestartOnlyAGameWhoseTilesChange()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, restarts);
        // Each list is played from both starting ticks, so the toggle is tested in both
        // directions.
        for (const bool startTicked : {false, true}) {
            Game game(words);
            game.board.setPlainLetters(startTicked);
            game.board.SetUpGameWord();
            const QString word = game.board.GameWord;
            game.miss(1);
            QCOMPARE(game.board.MissCount, 1);
            // A restart resets the misses to 0 and tells the player why; without one, the same
            // word and its single miss stand with no message.
            game.board.togglePlainLetters();
            QCOMPARE(game.board.plainLetters(), !startTicked);
            QVERIFY(game.board.isPlaying());
            if (restarts) {
                QCOMPARE(game.board.MissCount, 0);
                QCOMPARE(game.prompter.messages(),
                         QStringList{u"The letters on the board have changed, so a new word has been chosen."_s});
            } else {
                QCOMPARE(game.board.GameWord, word);
                QCOMPARE(game.board.MissCount, 1);
                QVERIFY(game.prompter.messages().isEmpty());
                // The game takes the keys the setting now gives it: í is I.
                if (word == u"fig"_s && !startTicked) {
                    // Only when starting unticked and playing "fig" does the toggle make í count
                    // as I, revealing the middle slot.
                    game.board.keyPress(0xed);
                    QCOMPARE(game.slots(), u"_I_"_s);
                }
            }
        }
    }

    // Each row gives the tick before, the threshold, whether the button was up, and the threshold
    // and button after the toggle. The threshold never changes; ticking shows the button only at
    // 10, and unticking hides it only at 0.
    void enableHintsRules_data()
    {
        QTest::addColumn<bool>("tickedBefore");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("buttonBefore");
        QTest::addColumn<int>("thresholdAfter");
        QTest::addColumn<bool>("buttonAfter");

        QTest::newRow("tick_at_ten_shows") << false << 10 << false << 10 << true;
        QTest::newRow("tick_below_ten_nothing") << false << 4 << false << 4 << false;
        QTest::newRow("untick_at_zero_hides") << true << 0 << true << 0 << false;
        QTest::newRow("untick_at_ten_leaves_button") << true << 10 << true << 10 << true;
        QTest::newRow("untick_above_zero_leaves_button") << true << 3 << true << 3 << true;
    }

    void enableHintsRules()
    {
        QFETCH(bool, tickedBefore);
        QFETCH(int, threshold);
        QFETCH(bool, buttonBefore);
        QFETCH(int, thresholdAfter);
        QFETCH(bool, buttonAfter);

        Game game({u"fig"_s, u"date"_s});
        game.board.setHintsEnabled(tickedBefore);
        // The button is brought up through whenShown, answering 10 with threshold 10, before the
        // row's threshold is set.
        if (buttonBefore) {
            game.board.HintThreshold = 10;
            game.prompter.queueInput(u"10"_s);
            game.board.whenShown();
        }
        game.board.HintThreshold = qint16(threshold);
        game.board.toggleHintsEnabled();
        QCOMPARE(game.board.hintsEnabled(), !tickedBefore);
        QCOMPARE(int(game.board.HintThreshold), thresholdAfter);
        QCOMPARE(game.board.hintButtonVisible(), buttonAfter);
    }

    // The answer is a queued reply, with an empty optional meaning Cancel. Each row also gives the
    // threshold and button afterwards and the remark the box shows.
    void whenShownAsksWithThePresentThreshold_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("thresholdAfter");
        QTest::addColumn<bool>("buttonAfter");
        // What the box says under the answer before OK is pressed; empty for nothing.
        QTest::addColumn<QString>("remark");

        // Replies are clamped to 0..10 and fractions cut down: 12 gives 10 with a remark, 10.5
        // gives 10 without one, and 2.5 gives 2.
        const QString atMostTen = u"At most 10: the gallows has ten parts. OK sets 10, the hint always offered."_s;
        const QString atLeastZero = u"At least 0: OK sets 0, which turns hints off."_s;
        QTest::newRow("twelve_shows_at_ten") << std::optional<QString>(u"12"_s) << 10 << true << atMostTen;
        QTest::newRow("fifteen_is_ten") << std::optional<QString>(u"15"_s) << 10 << true << atMostTen;
        QTest::newRow("ten_and_a_half_is_ten") << std::optional<QString>(u"10.5"_s) << 10 << true << QString();
        QTest::newRow("beyond_any_number_is_ten") << std::optional<QString>(QString(400, u'9')) << 10 << true << atMostTen;
        QTest::newRow("minus_three_hides") << std::optional<QString>(u"-3"_s) << 0 << false << atLeastZero;
        QTest::newRow("zero_hides") << std::optional<QString>(u"0"_s) << 0 << false << QString();
        QTest::newRow("two_and_a_half_is_two") << std::optional<QString>(u"2.5"_s) << 2 << true << QString();
        // Text that is not a number, and Cancel, keep the threshold at 5.
        QTest::newRow("letters_change_nothing")
            << std::optional<QString>(u"lots"_s) << 5 << true << u"Not a number: OK leaves the setting as it is."_s;
        QTest::newRow("cancel_changes_nothing") << std::optional<QString>() << 5 << true << QString();
    }

    void whenShownAsksWithThePresentThreshold()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(int, thresholdAfter);
        QFETCH(bool, buttonAfter);
        QFETCH(QString, remark);

        Game game({u"fig"_s, u"date"_s});
        game.board.HintThreshold = 5;
        game.board.SetUpGameWord();
        // Threshold 5 is set before the game, and the five misses bring the button up before the
        // ask.
        game.miss(5); // five misses: five guesses left, the button comes up
        QVERIFY(game.board.hintButtonVisible());
        game.prompter.queueInput(answer);
        game.board.whenShown();
        // The last call is the ask itself, and the present threshold, 5, is proposed as its input.
        QCOMPARE(game.prompter.calls().last().text, WhenShownQuestion);
        QCOMPARE(game.prompter.proposedInputs(), QStringList{u"5"_s});
        // Exactly one remark is recorded per ask, and it is empty when the box says nothing.
        QCOMPARE(game.prompter.remarks(), QStringList{remark});
        QCOMPARE(int(game.board.HintThreshold), thresholdAfter);
        QCOMPARE(game.board.hintButtonVisible(), buttonAfter);
    }

    // The hint blanks the word with three underscores, even inside "figs", and an empty definition
    // gives the no-hint message. Neither costs a miss.
    void showHintBlanksTheWordAndCostsNothing()
    {
        Game game({u"fig=A fig is a small sweet fruit; figs grow on trees."_s, u"fig=x"_s});
        game.board.SetUpGameWord();
        // The definition is set directly, because the pick may choose the entry whose definition
        // is "x".
        game.board.GameDefinition = u"A fig is a small sweet fruit; figs grow on trees."_s;
        game.board.showHint();
        game.board.GameDefinition.clear();
        game.board.showHint();
        QCOMPARE(game.prompter.messages(), (QStringList{u"A ___ is a small sweet fruit; ___s grow on trees."_s,
                                                        u"No hint in database for this word."_s}));
        QCOMPARE(game.board.MissCount, 0);
    }

    // The keyboard starts enabled, and each toggle reverses it and signals once.
    void keyboardSwitchReversesItsTick()
    {
        Game game;
        QSignalSpy ticks(&game.board, &GameBoard::keyboardEnabledChanged);
        QVERIFY(game.board.keyboardEnabled());
        game.board.toggleKeyboardEnabled();
        QVERIFY(!game.board.keyboardEnabled());
        game.board.toggleKeyboardEnabled();
        QVERIFY(game.board.keyboardEnabled());
        QCOMPARE(ticks.size(), 2);
    }

    // --- traces --------------------------------------------------------------------

    void proceduresTraceTheirLabels()
    {
        // The key press writes its own line followed by a tile click line, and the tile guess adds
        // a second one, so "Label1.Click" appears twice.
        Game game({u"hi"_s, u"hi"_s});
        game.log.LogEnabled = true;
        game.board.SetUpGameWord();
        game.board.keyPress('h');
        game.board.guessTile(game.tile(u'Z'));
        game.board.showHint();
        // An empty reply is Cancel, so whenShown only traces and changes nothing.
        game.prompter.queueInput(std::nullopt);
        game.board.whenShown();
        game.board.toggleHintsEnabled();
        game.board.toggleKeyboardEnabled();
        const QString log = QString::fromUtf8(game.folders.read(u"LogFile.Txt"_s));
        QCOMPARE(log.split(u"\r\n"_s, Qt::SkipEmptyParts),
                 (QStringList{u"Hangman SetUpGameWord"_s, u"Hangman LoadNextGameWord"_s,
                              u"Hangman WordAlreadyUsed"_s, u"Hangman Form.KeyPress"_s,
                              u"Hangman Label1.Click"_s, u"Hangman Label1.Click"_s,
                              u"Hangman HintButton.Click"_s, u"Hangman WhenShownMenu"_s,
                              u"Hangman HintsEnabledMenu.Click"_s, u"Hangman EnableKeyboardMenu.Click"_s}));
    }
};

// The board needs no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestGameBoard)
#include "tst_gameboard.moc"
