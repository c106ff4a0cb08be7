// The peak memory of the list tool's commands that need not hold a list (check,
// export), each run as a child process over a list of the longest texts, as a ratio of
// the process's largest resident size to the list's size on disk. Goal: a ratio well
// below one; before these commands read a list a block at a time it was 3 for check and
// 8 for export.
//
// The same for the load of the game's and the editor's windows (LoadDatabase, which
// holds the list's table, the texts as characters of two bytes each), run by this
// program in a child of its own. Goal: about twice the list's size; it was 3.3 while the
// load held the file's bytes beside the table it made of them.
//
// The list holds entries of 32767-character definitions; by default 4096 of them (a
// file of 134 MB), so that the run stays short; HANGMAN_BENCH_LARGEST=1 makes it the
// largest a list holds by bytes (32767 of them, 1.07 GB).

#include "diagnostics/errorreporter.h"
#include "silentprompter.h"
#include "diagnostics/tracelog.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct BenchList
{
    std::string folder;
    std::string path;
    long long bytes = 0;
};

const BenchList &benchList()
{
    static const BenchList list = [] {
        BenchList made;
        char pattern[] = "/tmp/hangman-memory-bench-XXXXXX";
        if (!::mkdtemp(pattern))
            return made;
        made.folder = pattern;
        made.path = made.folder + "/LONGEST.DAT";
        const char *largest = std::getenv("HANGMAN_BENCH_LARGEST");
        const int entries = largest && std::string(largest) == "1" ? 32767 : 4096;
        std::FILE *file = std::fopen(made.path.c_str(), "wb");
        if (!file)
            return made;
        std::fprintf(file, "20\r\n32767\r\n%d\r\n", entries);
        const std::string definition(32767, 'd');
        for (int i = 0; i < entries; ++i)
            std::fprintf(file, "\"word%d\"\r\n\"%s\"\r\n", i, definition.c_str());
        std::fclose(file);
        struct stat status {};
        if (::stat(made.path.c_str(), &status) == 0)
            made.bytes = status.st_size;
        return made;
    }();
    return list;
}

// The argument that makes this program load the list named after it as the windows do,
// in the child whose memory is measured.
constexpr char loadArgument[] = "--load-as-the-windows-do";
std::string selfPath;

// The child: loads the list at path as the game and the editor load it; 0 when its
// every entry was read.
int loadAsTheWindowsDo(int argc, char **argv, const char *path)
{
    QCoreApplication app(argc, argv);
    const QString folder = QDir::tempPath();
    SilentPrompter prompter;
    TraceLog log(folder);
    ErrorReporter errors(log, prompter);
    WordList list(log, errors, prompter, folder);
    list.CurrentWordList = QString::fromLocal8Bit(path);
    list.LoadDatabase();
    return list.WordTable.size() == list.WordCount && list.DatabaseBox().count() == list.WordCount ? 0 : 2;
}

// Runs program with command over the list, its output thrown away; the child's largest
// resident size in bytes, or -1 when it failed.
long long peakOfChild(const std::string &program, const char *command)
{
    const BenchList &list = benchList();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char *arguments[] = {const_cast<char *>(program.c_str()), const_cast<char *>(command),
                         const_cast<char *>(list.path.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1;
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

void peakMemoryOf(benchmark::State &state, const std::string &program, const char *command)
{
    const BenchList &list = benchList();
    if (list.bytes == 0) {
        state.SkipWithError("cannot write the list");
        return;
    }
    long long peak = 0;
    for (auto _ : state) {
        peak = peakOfChild(program, command);
        if (peak < 0) {
            state.SkipWithError("the child failed");
            return;
        }
    }
    state.counters["list_MB"] = double(list.bytes) / 1e6;
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_per_list_byte"] = double(peak) / double(list.bytes);
}

void BM_PeakMemoryCheck(benchmark::State &state)
{
    peakMemoryOf(state, HANGMAN_WORDLIST_TOOL, "check");
}

void BM_PeakMemoryExport(benchmark::State &state)
{
    peakMemoryOf(state, HANGMAN_WORDLIST_TOOL, "export");
}

void BM_PeakMemoryWindowLoad(benchmark::State &state)
{
    peakMemoryOf(state, selfPath, loadArgument);
}

BENCHMARK(BM_PeakMemoryCheck)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryExport)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryWindowLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == loadArgument)
        return loadAsTheWindowsDo(argc, argv, argv[2]);
    char self[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    selfPath = length > 0 ? std::string(self, std::size_t(length)) : std::string(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const BenchList &list = benchList();
    if (!list.path.empty()) {
        std::remove(list.path.c_str());
        ::rmdir(list.folder.c_str());
    }
    return 0;
}
