// The peak memory of the list tool's commands that need not hold a list (check,
// export), each run as a child process over a list of the longest texts, as a ratio of
// the process's largest resident size to the list's size on disk. Goal: a ratio well
// below one; before these commands read a list a block at a time it was 3 for check and
// 8 for export.
//
// The list holds entries of 32767-character definitions; by default 4096 of them (a
// file of 134 MB), so that the run stays short; HANGMAN_BENCH_LARGEST=1 makes it the
// largest a list holds by bytes (32767 of them, 1.07 GB).

#include <benchmark/benchmark.h>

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

// Runs the tool with command over the list, its output thrown away; the child's largest
// resident size in bytes, or -1 when it failed.
long long peakOfChild(const char *command)
{
    const BenchList &list = benchList();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string tool = HANGMAN_WORDLIST_TOOL;
    char *arguments[] = {const_cast<char *>(tool.c_str()), const_cast<char *>(command),
                         const_cast<char *>(list.path.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, tool.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1;
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

void peakMemoryOf(benchmark::State &state, const char *command)
{
    const BenchList &list = benchList();
    if (list.bytes == 0) {
        state.SkipWithError("cannot write the list");
        return;
    }
    long long peak = 0;
    for (auto _ : state) {
        peak = peakOfChild(command);
        if (peak < 0) {
            state.SkipWithError("the tool failed");
            return;
        }
    }
    state.counters["list_MB"] = double(list.bytes) / 1e6;
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_per_list_byte"] = double(peak) / double(list.bytes);
}

void BM_PeakMemoryCheck(benchmark::State &state)
{
    peakMemoryOf(state, "check");
}

void BM_PeakMemoryExport(benchmark::State &state)
{
    peakMemoryOf(state, "export");
}

BENCHMARK(BM_PeakMemoryCheck)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryExport)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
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
