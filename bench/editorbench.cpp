// The word list editor over the largest list the format allows (32767 entries): showing
// the editor, a FindWordInList search, and a letter typed in the search field. Goals:
// showing the editor costs at most the BM_LoadDatabase of the same run; a search is under
// a microsecond; a typed letter, with the entry it selects shown, stays under 5 ms.

#include "silentprompter.h"
#include "editor/databaseeditor.h"
#include "ui/programstate.h"
#include "wordlists/findword.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"
#include "wordlists/wordlistmodel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int largestList = 32767;

// Words of 3 to 20 letters with definitions of about 120 characters, seeded; saved in
// alphabetical order, as the editor saves by default, so that searches find them.
QList<WordRecord> generateEntries()
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(3, 20);
    QList<WordRecord> entries;
    entries.reserve(largestList);
    for (int i = 0; i < largestList; ++i) {
        QString word;
        for (int n = length(random); n > 0; --n)
            word += QChar(letter(random));
        QString definition;
        while (definition.size() < 120)
            definition += word + QStringLiteral(", a word of the list; ");
        entries.append({word, definition.left(120), false});
    }
    std::sort(entries.begin(), entries.end(), [](const WordRecord &a, const WordRecord &b) {
        return a.Word.compare(b.Word, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

struct Bench
{
    Bench()
    {
        entries = generateEntries();
        WordListFormat::write(path, WordListFormat::headerFor(entries), entries);
    }
    QTemporaryDir folder;
    QTemporaryDir settings;
    QString path = folder.filePath(QStringLiteral("LARGEST.DAT"));
    QList<WordRecord> entries;
    SilentPrompter prompter;
    ProgramState state{folder.path(), prompter, {}, SettingsStore(settings.path())};
};

Bench &bench()
{
    static Bench instance;
    return instance;
}

void loadList()
{
    WordList &list = bench().state.wordList;
    list.CurrentWordList = bench().path;
    list.LoadDatabase();
    list.CloseDatabase(list.CurrentWordList, list.WordListFile);
}

void BM_LoadDatabase(benchmark::State &state)
{
    for (auto _ : state)
        loadList();
    if (bench().state.wordList.DatabaseBox().count() != largestList)
        state.SkipWithError("the list was not loaded whole");
}

// Counts the paintings of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void BM_EditorShow(benchmark::State &state)
{
    loadList();
    for (auto _ : state) {
        auto *editor = new DatabaseEditor(bench().state);
        PaintCounter counter;
        auto *view = editor->findChild<QListView *>(QStringLiteral("WordListView"));
        view->viewport()->installEventFilter(&counter);
        editor->show();
        while (counter.paints == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        delete editor;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_FindWordInList(benchmark::State &state)
{
    loadList();
    const QList<WordListModel::Item> &items = bench().state.wordList.DatabaseBox().items();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, largestList - 1);
    QStringList targets;
    for (int i = 0; i < 1024; ++i)
        targets << QStringLiteral("  ") + items.at(pick(random)).text.toUpper();
    int next = 0;
    int found = 0;
    for (auto _ : state) {
        found += WordLists::FindWordInList(targets.at(next), items) >= 0 ? 1 : 0;
        next = (next + 1) & 1023;
    }
    if (found != int(state.iterations()))
        state.SkipWithError("a word of the list was not found");
}

// A letter typed in the empty search field: the first item that begins with it is
// selected, scrolled to and shown, and the window repaints. "y" selects an item near the
// end of the alphabetical list, so the search passes most of it.
void BM_SearchFieldLetter(benchmark::State &state)
{
    loadList();
    DatabaseEditor editor(bench().state);
    editor.show();
    QCoreApplication::processEvents();
    auto *field = editor.findChild<QLineEdit *>(QStringLiteral("SearchField"));
    field->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        field->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::processEvents();
    }
    if (field->text() != QStringLiteral("y"))
        state.SkipWithError("the letter did not reach the search field");
}

BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindWordInList)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SearchFieldLetter)->Unit(benchmark::kMillisecond);

// Prints the goals' figures after the usual table.
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto load = m_times.find("BM_LoadDatabase");
        const auto show = m_times.find("BM_EditorShow");
        if (load != m_times.end() && show != m_times.end())
            std::printf("BM_EditorShow: %.2f x BM_LoadDatabase in real time (goal: at most 1)\n",
                        show->second / load->second);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
