// The children's progress: recording a game into a database that already holds 30
// children × 2,000 games (goal: under 2 ms); picking a word with a player against picking
// without one on the largest list (goal: at most 2×); the report for 30 children ×
// 2,000 games over 30 computers' files in a classroom folder, shown and as PDF (goal:
// each under 0.5 s).

#include "silentprompter.h"
#include "game/gameboard.h"
#include "progress/classroomfile.h"
#include "progress/playersession.h"
#include "progress/progressreport.h"
#include "progress/progressstore.h"
#include "ui/programstate.h"
#include "wordlists/wordlist.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimeZone>

#include <cstdio>
#include <map>
#include <random>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Also the number of computers' files BM_ReportShow expects to read back from the classroom
// folder.
constexpr int children = 30;
constexpr int gamesEach = 2000;
// 32767 is the largest value a qint16 holds, so the cast into WordCount in the constructor keeps
// it whole.
constexpr int largestList = 32767;

// Capital letters only, 3 to 12 of them. Each call advances the shared generator, so the order of
// calls decides every later word, game and table entry.
QString randomWord(std::mt19937 &random)
{
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::uniform_int_distribution<int> length(3, 12);
    QString word;
    for (int n = length(random); n > 0; --n)
        word += QChar(letter(random));
    return word;
}

// A child's games: words of a list of 300, lost one time in four, over 100 sittings.
QList<GameRecord> gamesOf(qint64 player, std::mt19937 &random, const QStringList &words)
{
    QList<GameRecord> games;
    games.reserve(gamesEach);
    // Games are an hour apart from this UTC start, so a child's 2,000 games span 2,000 hours, and
    // every child has the same timestamps.
    const QDateTime start(QDate(2026, 9, 1), QTime(9, 0), QTimeZone::utc());
    for (int n = 0; n < gamesEach; ++n) {
        GameRecord game;
        game.player = player;
        // Cycles through five list paths; every fifth game names list0.dat, the path BM_RecordGame
        // records and the board's list carries.
        game.listFile = u"/home/teacher/lists/list%1.dat"_s.arg(n % 5);
        game.word = words.at(qsizetype(random() % quint32(words.size())));
        // A draw of 0 out of 0 to 3 loses, so about one game in four is lost; wrong guesses run
        // from 0 to 9.
        game.outcome = random() % 4 == 0 ? GameRecord::Outcome::Lost : GameRecord::Outcome::Won;
        game.wrongGuesses = int(random() % 10);
        game.letters = u"EATOINSR"_s;
        game.played = start.addSecs(qint64(n) * 3600);
        // Twenty games per sitting: n = 0..19 gives sitting 1 and n = 1999 gives 1 + 99 = 100,
        // matching the 100 sittings in the players row.
        game.sitting = 1 + n / 20;
        games.append(game);
    }
    return games;
}

struct Bench
{
    Bench()
    {
        // One seed feeds the 300 words, all 30 histories and the 32767-entry table, in that order.
        std::mt19937 random(27);
        QStringList words;
        for (int n = 0; n < 300; ++n)
            words.append(randomWord(random));
        store.open(folder.filePath(u"progress.sqlite"_s));
        // The history is written in one transaction, as no program would, to set up fast.
        {
            // A connection with its own name, separate from the store's. It is opened in an inner
            // scope so that db and query are destroyed before removeDatabase drops the name.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"setup"_s);
            db.setDatabaseName(folder.filePath(u"progress.sqlite"_s));
            db.open();
            QSqlQuery query(db);
            // All 30 players and 60,000 games go in between this BEGIN and the COMMIT below.
            query.exec(u"BEGIN"_s);
            for (int c = 1; c <= children; ++c) {
                // The one query alternates between two statements, so both are prepared again for
                // each child.
                query.prepare(u"INSERT INTO players (id, name, sittings) VALUES (?, ?, 100)"_s);
                query.addBindValue(c);
                query.addBindValue(u"Child %1"_s.arg(c));
                query.exec();
                query.prepare(u"INSERT INTO games (player, list_file, word, outcome, wrong_guesses, letters, played, sitting)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
                // The same list is inserted into the database and written to the child's classroom
                // file, so both hold identical games.
                const QList<GameRecord> games = gamesOf(c, random, words);
                for (const GameRecord &g : games) {
                    query.addBindValue(g.player);
                    query.addBindValue(g.listFile);
                    query.addBindValue(g.word);
                    query.addBindValue(int(g.outcome));
                    query.addBindValue(g.wrongGuesses);
                    query.addBindValue(g.letters);
                    query.addBindValue(g.played.toString(Qt::ISODateWithMs));
                    query.addBindValue(g.sitting);
                    query.exec();
                }
                // Each child on a computer of its own in the classroom folder.
                ClassroomFile::write(classroom.path(), {u"room-pc%1"_s.arg(c), {{c, u"Child %1"_s.arg(c)}}, games});
            }
            query.exec(u"COMMIT"_s);
            db.close();
        }
        QSqlDatabase::removeDatabase(u"setup"_s);

        WordList &list = state.wordList;
        // The first 300 entries are the words the children played; the rest are fresh random
        // words. A picker that looks at the history therefore meets played words in the list.
        list.WordTable.reserve(largestList);
        for (int n = 0; n < largestList; ++n)
            list.WordTable.append({n < words.size() ? words.at(n) : randomWord(random), u"A hint."_s, false});
        list.WordCount = qint16(largestList);
        list.CurrentWordList = u"/home/teacher/lists/list0.dat"_s;
    }
    // Members are built in declaration order: the folders and prompter come before store and
    // state, which take them, and all exist before the constructor body runs.
    QTemporaryDir folder;
    QTemporaryDir settings;
    QTemporaryDir classroom;
    SilentPrompter prompter;
    ProgressStore store{&prompter};
    ProgramState state{folder.path(), prompter, {}, SettingsStore(settings.path())};
};

Bench &bench()
{
    // Built on the first call, which each benchmark makes before its timed loop, so the setup is
    // never timed.
    static Bench instance;
    return instance;
}

// Player 7 has 2,000 games already; sitting 101 follows the 100 recorded ones. Each iteration adds
// a row, so the table grows as the benchmark runs.
void BM_RecordGame(benchmark::State &state)
{
    ProgressStore &store = bench().store;
    GameRecord game;
    game.player = 7;
    game.listFile = u"/home/teacher/lists/list0.dat"_s;
    game.word = u"ELEPHANT"_s;
    game.outcome = GameRecord::Outcome::Lost;
    game.wrongGuesses = 10;
    game.letters = u"EAIOUSTRNL"_s;
    game.sitting = 101;
    for (auto _ : state) {
        game.played = QDateTime::currentDateTimeUtc();
        if (!store.recordGame(game))
            state.SkipWithError("the game was not recorded");
    }
}
BENCHMARK(BM_RecordGame)->Unit(benchmark::kMicrosecond);

// The board's pick of the next word (LoadNextGameWord), without and with a player whose
// 2,000 games are in the database.
void pick(benchmark::State &state, bool withPlayer)
{
    Bench &b = bench();
    GameBoard board(b.state.log, b.prompter, b.state.wordList);
    // The same seed in both variants, so they start from the same random state.
    board.setRandomSeed(1);
    std::unique_ptr<PlayerSession> session;
    if (withPlayer) {
        // Player 3 is one of the children whose 2,000 games are in the database.
        session = std::make_unique<PlayerSession>(b.store, board, b.state.wordList, 1);
        session->setPlayer(Player{3, u"Child 3"_s});
    }
    for (auto _ : state) {
        board.LoadNextGameWord();
        benchmark::DoNotOptimize(board.GameWord);
        // As the end of each game does: the history empties once full.
        if (board.UsedWordCount >= 50)
            board.UsedWordCount = 0;
    }
}
void BM_PickWithoutPlayer(benchmark::State &state) { pick(state, false); }
void BM_PickWithPlayer(benchmark::State &state) { pick(state, true); }
BENCHMARK(BM_PickWithoutPlayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickWithPlayer)->Unit(benchmark::kMicrosecond);

// Reading the 30 files, the figures, and the report shown in the window's view.
void BM_ReportShow(benchmark::State &state)
{
    // Reading the folder happens inside the loop, so file reading and parsing are part of the
    // timed work.
    const QString folder = bench().classroom.path();
    QTextBrowser view;
    for (auto _ : state) {
        const ClassroomFile::FolderContents contents = ClassroomFile::read(folder);
        if (contents.computers.size() != children)
            state.SkipWithError("a computer's file was not read");
        view.setHtml(ProgressReport::build(contents.computers, contents.skipped).toHtml());
        // Asking for the page count makes the document lay itself out, so layout is included in
        // the time.
        benchmark::DoNotOptimize(view.document()->pageCount());
    }
}
BENCHMARK(BM_ReportShow)->Unit(benchmark::kMicrosecond);

void BM_ReportPdf(benchmark::State &state)
{
    // The files are read and the HTML is built once, outside the loop, so only layout and PDF
    // output are timed.
    const ClassroomFile::FolderContents contents = ClassroomFile::read(bench().classroom.path());
    const QString html = ProgressReport::build(contents.computers, contents.skipped).toHtml();
    const QString path = bench().folder.filePath(u"report.pdf"_s);
    for (auto _ : state) {
        // A new printer each iteration writes over the same report.pdf.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QTextDocument document;
        document.setHtml(html);
        document.print(&printer);
    }
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMicrosecond);

class GoalReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Keeps either a run's single iteration result or its median aggregate, keyed by
            // function name.
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime(); // microseconds
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Returns -1 for a benchmark that did not run. Callers test for >= 0 before printing, and
        // for > 0 before dividing by a time.
        const auto time = [this](const char *name) {
            const auto it = m_times.find(name);
            return it == m_times.end() ? -1.0 : it->second;
        };
        if (time("BM_RecordGame") >= 0)
            std::printf("BM_RecordGame: %.3f ms (goal: under 2 ms)\n", time("BM_RecordGame") / 1000);
        if (time("BM_PickWithoutPlayer") > 0 && time("BM_PickWithPlayer") >= 0)
            std::printf("BM_PickWithPlayer: %.2f x BM_PickWithoutPlayer in real time (goal: at most 2)\n",
                        time("BM_PickWithPlayer") / time("BM_PickWithoutPlayer"));
        for (const char *name : {"BM_ReportShow", "BM_ReportPdf"})
            if (time(name) >= 0)
                std::printf("%s: %.3f s (goal: under 0.5 s)\n", name, time(name) / 1e6);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    // Initialize strips the benchmark's own flags from argv; any argument left over ends the
    // program before Qt sees it.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The offscreen platform lets widgets run without a display unless the caller chose a
    // platform; it must be set before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QApplication is needed because BM_ReportShow creates a QTextBrowser widget.
    QApplication app(argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
