// Loading and saving the largest word list the format allows (32767 entries), each
// measured against the floor of reading the same file's raw bytes. Goal: load and save
// each at most five times that floor in the same run. The same list with letters that
// only UTF-8 holds (a list written as UTF-8) loads and saves within 1.3 times the
// Windows-1252 one. Importing a KVTML document of as many entries takes at most 1.5
// times a bare pass of Qt's XML reader over the same document. Choosing the tiles a
// game of the list is played with, which every set-up does, takes at most a fifth of
// the load.
//
// The list, the baseline, the load and BM_SaveList work in a folder on a memory file
// system when there is one (/dev/shm): there the save's flush to the disk costs nothing,
// so the save is measured as what the program's own work costs, as the baseline and the
// load (which read from the page cache) are. BM_SaveListToDisk makes the same save in a
// folder on the disk the benchmark runs from, flush included: the difference is what the
// disk takes to store the file, which no code can shorten while saves stay durable.

#include "wordlisttool.h"

#include "diagnostics/errorreporter.h"
#include "silentprompter.h"
#include "diagnostics/tracelog.h"
#include "game/tileset.h"
#include "transfer/wordtransfer.h"
#include "wordlists/kvtml.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"
#include "wordlists/wordlistmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <cstdio>
#include <random>

namespace {

constexpr int largestList = 32767;

// Entries of a list at the format's limits: words of 3 to 20 characters, definitions of
// about 120 characters with commas and accented letters. Seeded, so every run measures
// the same file.
QList<WordRecord> generateEntries()
{
    std::mt19937 random(1993);
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz\u00e9\u00e8\u00fc\u00f1\u00e7");
    const QStringList vocabulary = {
        QStringLiteral("river"),  QStringLiteral("caf\u00e9"),   QStringLiteral("meadow"), QStringLiteral("cr\u00e8me"),
        QStringLiteral("lantern"), QStringLiteral("na\u00efve"), QStringLiteral("harbour"), QStringLiteral("gar\u00e7on"),
        QStringLiteral("small"),  QStringLiteral("green"),        QStringLiteral("often"),  QStringLiteral("se\u00f1or"),
        QStringLiteral("a"),      QStringLiteral("the"),          QStringLiteral("with"),   QStringLiteral("m\u00fcsli"),
    };
    std::uniform_int_distribution<int> wordLength(3, 20);
    std::uniform_int_distribution<qsizetype> letter(0, letters.size() - 1);
    std::uniform_int_distribution<qsizetype> term(0, vocabulary.size() - 1);
    std::uniform_int_distribution<int> comma(0, 4);

    QList<WordRecord> entries;
    entries.reserve(largestList);
    for (int i = 0; i < largestList; ++i) {
        WordRecord entry;
        const int length = wordLength(random);
        for (int c = 0; c < length; ++c)
            entry.Word += letters.at(letter(random));
        entry.Definition = QStringLiteral("A");
        while (entry.Definition.size() < 118) {
            entry.Definition += (comma(random) == 0 ? QStringLiteral(", ") : QStringLiteral(" "));
            entry.Definition += vocabulary.at(term(random));
        }
        entry.Definition += u'.';
        entries.append(entry);
    }
    return entries;
}

// The same entries with a letter that Windows-1252 lacks in place of each accented one,
// so that the list is written as UTF-8 with as many characters of two bytes as the
// accented letters take in UTF-8.
QList<WordRecord> generateUtf8Entries()
{
    const auto greek = [](QString text) {
        const QString accented = QStringLiteral("\u00e9\u00e8\u00fc\u00f1\u00e7");
        const QString letters = QStringLiteral("\u03b1\u03b2\u03b3\u03b4\u03b5");
        for (qsizetype i = 0; i < accented.size(); ++i)
            text.replace(accented.at(i), letters.at(i));
        return text;
    };
    QList<WordRecord> entries = generateEntries();
    for (WordRecord &entry : entries) {
        entry.Word = greek(entry.Word);
        entry.Definition = greek(entry.Definition);
    }
    return entries;
}

// A temporary folder on a memory file system when there is one, else the system's.
std::unique_ptr<QTemporaryDir> memoryFolder()
{
    const QString shared = QStringLiteral("/dev/shm");
    const QStorageInfo storage(shared);
    if (storage.isValid() && storage.fileSystemType() == "tmpfs" && QFileInfo(shared).isWritable()) {
        auto folder = std::make_unique<QTemporaryDir>(shared + QStringLiteral("/hangman_bench-XXXXXX"));
        if (folder->isValid())
            return folder;
    }
    return std::make_unique<QTemporaryDir>();
}

// A temporary folder beside the benchmark's executable, on the disk it was built on.
std::unique_ptr<QTemporaryDir> diskFolder()
{
    auto folder = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath()
                                                  + QStringLiteral("/hangman_bench-XXXXXX"));
    return folder->isValid() ? std::move(folder) : std::make_unique<QTemporaryDir>();
}

// The file system a folder lies on, for the report.
std::string fileSystemOf(const QTemporaryDir &folder)
{
    const QStorageInfo storage(folder.path());
    return QFileInfo(folder.path()).absolutePath().toStdString() + " (" + storage.fileSystemType().toStdString()
        + " on " + storage.device().toStdString() + ")";
}

// The generated lists, written once per run as the program writes lists.
struct BenchList
{
    BenchList()
    {
        const QList<WordRecord> entries = generateEntries();
        WordListFormat::write(path, WordListFormat::headerFor(entries), entries);
        const QList<WordRecord> utf8Entries = generateUtf8Entries();
        WordListFormat::write(utf8Path, WordListFormat::headerFor(utf8Entries), utf8Entries);
    }

    std::unique_ptr<QTemporaryDir> folder = memoryFolder();
    std::unique_ptr<QTemporaryDir> onDisk = diskFolder();
    QString path = folder->filePath(QStringLiteral("LARGEST.DAT"));
    QString utf8Path = folder->filePath(QStringLiteral("LARGEST-UTF8.DAT"));
};

const BenchList &benchList()
{
    static const BenchList list;
    return list;
}

// The program's word list with what it is built on.
struct Program
{
    explicit Program(const QString &folder)
        : log(folder)
        , errors(log, prompter)
        , list(log, errors, prompter, folder)
    {
    }

    SilentPrompter prompter;
    TraceLog log;
    ErrorReporter errors;
    WordList list;
};

void BM_ReadBaseline(benchmark::State &state)
{
    const BenchList &bench = benchList();
    qint64 bytes = 0;
    for (auto _ : state) {
        QFile file(bench.path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the generated list");
            return;
        }
        const QByteArray contents = file.readAll();
        benchmark::DoNotOptimize(std::count(contents.cbegin(), contents.cend(), '\n'));
        bytes = contents.size();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void measureLoad(benchmark::State &state, const QString &path)
{
    const BenchList &bench = benchList();
    Program program(bench.folder->path());
    WordList &list = program.list;
    list.CurrentWordList = path;
    for (auto _ : state) {
        list.LoadDatabase();
        list.CloseDatabase(list.CurrentWordList, list.WordListFile);
    }
    if (list.WordCount != largestList || list.DatabaseBox().count() != largestList)
        state.SkipWithError("the list was not loaded whole");
}

// The largest list loaded as the game loads it, its file closed again.
void loadLargest(WordList &list, const QString &path)
{
    list.CurrentWordList = path;
    list.LoadDatabase();
    list.CloseDatabase(list.CurrentWordList, list.WordListFile);
}

void BM_LoadDatabase(benchmark::State &state)
{
    measureLoad(state, benchList().path);
}

void BM_LoadDatabaseUtf8(benchmark::State &state)
{
    measureLoad(state, benchList().utf8Path);
}

// Saves the loaded list at path in alphabetical order to the file SAVED.DAT in folder,
// as the word list editor saves: the positions its list box gives, the header, and the
// safe write (a temporary file, flushed to the disk, renamed over the list).
void measureSave(benchmark::State &state, const QString &path, const QTemporaryDir &folder)
{
    const BenchList &bench = benchList();
    Program program(bench.folder->path());
    WordList &list = program.list;
    loadLargest(list, path);

    const QString savePath = folder.filePath(QStringLiteral("SAVED.DAT"));
    QFile::remove(savePath);
    for (auto _ : state) {
        const QList<int> positions = WordListFormat::savedPositions(list.DatabaseBox(), list.WordTable,
                                                                    WordListFormat::SaveOrder::Alphabetical);
        WordListFormat::write(savePath, WordListFormat::headerFor(list.WordTable, positions), list.WordTable,
                              positions);
    }
    if (QFileInfo(savePath).size() != QFileInfo(path).size())
        state.SkipWithError("the list was not saved whole");
}

void BM_SaveList(benchmark::State &state)
{
    measureSave(state, benchList().path, *benchList().folder);
}

void BM_SaveListUtf8(benchmark::State &state)
{
    measureSave(state, benchList().utf8Path, *benchList().folder);
}

void BM_SaveListToDisk(benchmark::State &state)
{
    measureSave(state, benchList().path, *benchList().onDisk);
}

// The transfer window's source and destination as it holds them.
struct TransferLists
{
    QList<WordRecord> sourceTable;
    WordListModel source;
    QItemSelectionModel sourceSelection{&source};
    QList<WordRecord> destinationTable;
    WordListModel destination;
};

// Every entry of the largest source selected, then Add, into an empty destination: the
// selection read as rows, the records copied and the destination's items appended.
void BM_TransferAddAll(benchmark::State &state)
{
    const BenchList &bench = benchList();
    TransferLists lists;
    WordTransfer::read(WordListFormat::readBytes(bench.path), lists.sourceTable, lists.source);
    for (auto _ : state) {
        state.PauseTiming();
        lists.destination.clear();
        lists.destinationTable.clear();
        lists.sourceSelection.clearSelection();
        state.ResumeTiming();
        lists.sourceSelection.select(QItemSelection(lists.source.index(0), lists.source.index(lists.source.count() - 1)),
                                     QItemSelectionModel::Select);
        WordTransfer::add(lists.sourceTable, lists.source, WordTransfer::selectedRows(lists.sourceSelection),
                          lists.destinationTable, lists.destination);
    }
    if (lists.destination.count() != largestList)
        state.SkipWithError("not every word was added");
}

// The save of a destination of the largest size, in alphabetical order: the header and
// order planned, then the safe write.
void BM_SaveDestFile(benchmark::State &state)
{
    const BenchList &bench = benchList();
    TransferLists lists;
    WordTransfer::read(WordListFormat::readBytes(bench.path), lists.destinationTable, lists.destination);
    const QString savePath = bench.folder->filePath(QStringLiteral("DEST.DAT"));
    for (auto _ : state) {
        const WordTransfer::SavePlan plan = WordTransfer::planSave(lists.destinationTable, lists.destination,
                                                                   WordListFormat::SaveOrder::Alphabetical);
        WordListFormat::write(savePath, plan.header, lists.destinationTable, plan.positions);
    }
    if (QFileInfo(savePath).size() != QFileInfo(bench.path).size())
        state.SkipWithError("the destination was not saved whole");
}

// A KVTML document of as many entries as the largest list, generated once.
struct BenchKvtml
{
    BenchKvtml()
    {
        QList<std::pair<QString, QString>> pairs;
        for (const WordRecord &entry : generateEntries())
            pairs.append({entry.Word, entry.Definition});
        QFile file(path);
        written = file.open(QIODevice::WriteOnly) && file.write(Kvtml::write(pairs, QStringLiteral("Largest"))) >= 0;
    }

    QString path = benchList().folder->filePath(QStringLiteral("LARGEST.kvtml"));
    bool written = false;
};

const BenchKvtml &benchKvtml()
{
    static const BenchKvtml document;
    return document;
}

// The floor of importing the document: reading its bytes and passing Qt's XML reader
// over every token, keeping nothing.
void BM_XmlReadBaseline(benchmark::State &state)
{
    const BenchKvtml &document = benchKvtml();
    if (!document.written) {
        state.SkipWithError("cannot write the KVTML document");
        return;
    }
    qint64 tokens = 0;
    for (auto _ : state) {
        QFile file(document.path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the KVTML document");
            return;
        }
        QXmlStreamReader xml(file.readAll());
        tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    if (tokens < largestList)
        state.SkipWithError("the document was not read whole");
}

// Imports the document into a new list with the list tool's own command, as a teacher
// would.
void BM_ImportKvtml(benchmark::State &state)
{
    const BenchKvtml &document = benchKvtml();
    if (!document.written) {
        state.SkipWithError("cannot write the KVTML document");
        return;
    }
    const BenchList &bench = benchList();
    const QString imported = bench.folder->filePath(QStringLiteral("IMPORTED.DAT"));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    int status = 0;
    for (auto _ : state) {
        out.clear();
        err.clear();
        WordListTool tool(outStream, errStream, bench.folder->path());
        status = tool.run({QStringLiteral("import"), QStringLiteral("--force"), document.path, imported});
    }
    if (status != WordListTool::Success || WordListFormat::read(imported).pairs.size() != largestList)
        state.SkipWithError("the document was not imported whole");
}

// The tiles the game chooses at every set-up: each word of the largest list looked at,
// with letters beyond A to Z, so that their alphabet is worked out as well.
void BM_TilesOfTheList(benchmark::State &state)
{
    Program program(benchList().folder->path());
    WordList &list = program.list;
    loadLargest(list, benchList().path);
    TileSet tiles;
    for (auto _ : state) {
        TileSet::Chooser chooser;
        for (qsizetype i = 0; i < list.WordCount; ++i)
            chooser.add(list.WordTable.at(i).Word);
        // In the list's language, as the board plays it.
        tiles = chooser.tileSet(ListLanguage::resolve(list.LanguageCode, chooser.census()));
        benchmark::DoNotOptimize(tiles);
    }
    // The words are letters drawn at random, about one in ten of them é, è, ü, ñ or ç:
    // that tells French, whose alphabet is A to Z: its marked letters are found with their
    // plain ones, and so is ñ, a letter with a mark there too.
    state.SetLabel(tiles.language().code().toStdString());
    if (tiles.groups().size() != 1 || tiles.size() != 26 || tiles.language().code() != u"fr")
        state.SkipWithError("the list's tiles are not its letters");
}

// Telling the largest list's language from its letters, once they are gathered as the
// board gathers them while it chooses the tiles.
void BM_GuessLanguage(benchmark::State &state)
{
    Program program(benchList().folder->path());
    WordList &list = program.list;
    loadLargest(list, benchList().path);
    TileSet::Chooser chooser;
    for (qsizetype i = 0; i < list.WordCount; ++i)
        chooser.add(list.WordTable.at(i).Word);
    Language language;
    for (auto _ : state) {
        language = ListLanguage::guess(chooser.census(), Language::english());
        benchmark::DoNotOptimize(language);
    }
    if (language.code() != u"fr")
        state.SkipWithError("the largest list's letters did not tell French");
}

BENCHMARK(BM_ReadBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDatabaseUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveListUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveListToDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferAddAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDestFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlReadBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportKvtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilesOfTheList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuessLanguage)->Unit(benchmark::kMicrosecond);

// The console report, followed by each measure as a multiple of the baseline.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark; otherwise its one run.
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string &name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_times[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
                m_fromMedian[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !m_fromMedian[name]) {
                m_times[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // The transfer window's work against loading the same list in the same run.
        if (const auto load = m_times.find("BM_LoadDatabase"); load != m_times.end() && load->second.first > 0) {
            for (const char *name : {"BM_TransferAddAll", "BM_SaveDestFile"}) {
                const auto measured = m_times.find(name);
                if (measured != m_times.end())
                    std::printf("%s: %.2f x BM_LoadDatabase in real time (goal: at most 1)\n", name,
                                measured->second.first / load->second.first);
            }
            if (const auto tiles = m_times.find("BM_TilesOfTheList"); tiles != m_times.end())
                std::printf("BM_TilesOfTheList: %.3f x BM_LoadDatabase in real time (goal: at most 0.2)\n",
                            tiles->second.first / load->second.first);
        }
        // A list in UTF-8 against the same list in Windows-1252.
        for (const auto &[utf8, windows1252] : {std::pair{"BM_LoadDatabaseUtf8", "BM_LoadDatabase"},
                                                std::pair{"BM_SaveListUtf8", "BM_SaveList"}}) {
            const auto measured = m_times.find(utf8);
            const auto against = m_times.find(windows1252);
            if (measured != m_times.end() && against != m_times.end() && against->second.first > 0)
                std::printf("%s: %.2f x %s in real time, %.2f x in CPU time (goal: at most 1.3)\n", utf8,
                            measured->second.first / against->second.first, windows1252,
                            measured->second.second / against->second.second);
        }
        const auto xml = m_times.find("BM_XmlReadBaseline");
        const auto import = m_times.find("BM_ImportKvtml");
        if (xml != m_times.end() && import != m_times.end() && xml->second.first > 0)
            std::printf("BM_ImportKvtml: %.2f x BM_XmlReadBaseline in real time, %.2f x in CPU time (goal: at most 1.5)\n",
                        import->second.first / xml->second.first, import->second.second / xml->second.second);
        const auto baseline = m_times.find("BM_ReadBaseline");
        if (baseline == m_times.end() || baseline->second.first <= 0 || baseline->second.second <= 0)
            return;
        for (const char *name : {"BM_LoadDatabase", "BM_SaveList"}) {
            const auto measured = m_times.find(name);
            if (measured != m_times.end())
                std::printf("%s: %.1f x BM_ReadBaseline in real time, %.1f x in CPU time (goal: at most 5)\n", name,
                            measured->second.first / baseline->second.first,
                            measured->second.second / baseline->second.second);
        }
        const auto save = m_times.find("BM_SaveList");
        const auto toDisk = m_times.find("BM_SaveListToDisk");
        if (toDisk != m_times.end()) {
            std::printf("BM_SaveListToDisk: %.1f x BM_ReadBaseline in real time (the disk's time to store the "
                        "file included)\n",
                        toDisk->second.first / baseline->second.first);
            // Times are in the benchmarks' unit, milliseconds.
            if (save != m_times.end())
                std::printf("The disk: %.2f ms of BM_SaveListToDisk's %.2f ms (real time)\n",
                            toDisk->second.first - save->second.first, toDisk->second.first);
        }
    }

private:
    // Real and CPU time of each benchmark.
    std::map<std::string, std::pair<double, double>> m_times;
    std::map<std::string, bool> m_fromMedian;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv);
    benchmark::AddCustomContext("list folder", fileSystemOf(*benchList().folder));
    benchmark::AddCustomContext("disk folder", fileSystemOf(*benchList().onDisk));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
