// One whole run of the 300-node case of bench_whole_run in this process,
// which is new: what a host pays for its first Run, with the page faults and
// heap growth of a fresh process that a benchmark loop hides once warm.
// Prints one line: the wall time in ms, the minor page faults of the run,
// the number of malloc heaps (arenas) the process holds afterwards, the KB
// that the heaps other than the main one hold, and the processor time of the
// run in ms (all threads, user and system).
//
//   fresh_whole_run [threads]   (threads of each node stage; 0, the default,
//                                as the library chooses)
//
// fresh_whole_run.sh runs two builds of it side by side.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "calc/run/entry_points.h"
#include "calc/run/node_stage_threads.h"
#include "whole_run_bench.h"
#include "whole_run_records.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

struct Usage {
    long minorFaults;
    double cpuMs;  // user and system time of all the process's threads
};

Usage usage() {
    rusage self{};
    ::getrusage(RUSAGE_SELF, &self);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec * 1e-3; };
    return {self.ru_minflt, ms(self.ru_utime) + ms(self.ru_stime)};
}

struct Heaps {
    int count = -1;             // malloc heaps (arenas), the main one included
    long long otherBytes = -1;  // memory the heaps other than the main one hold
};

// What malloc_info reports: one "<heap nr=" element per arena, each with the
// memory it holds from the system as its "current" size.
Heaps heaps() {
    Heaps found;
#ifdef __GLIBC__
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* report = ::open_memstream(&text, &size);
    if (report == nullptr) return found;
    ::malloc_info(0, report);
    std::fclose(report);
    found = Heaps{0, 0};
    for (const char* heap = std::strstr(text, "<heap nr="); heap != nullptr;) {
        ++found.count;
        const char* next = std::strstr(heap + 1, "<heap nr=");
        const char* current = std::strstr(heap, "<system type=\"current\" size=\"");
        if (std::atoi(heap + std::strlen("<heap nr=\"")) != 0 && current != nullptr && (next == nullptr || current < next))
            found.otherBytes += std::atoll(current + std::strlen("<system type=\"current\" size=\""));
        heap = next;
    }
    std::free(text);
#endif
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    halvo::run::setNodeStageThreads(argc > 1 ? std::atoi(argv[1]) : 0);
    std::string pattern = (std::filesystem::temp_directory_path() / "halvo_fresh_XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const std::string input =
        halvo::bench::writeCase(folder, halvo::bench::kWholeRunRecords, halvo::bench::kNodeCount).string();

    // The progress lines go to /dev/null, as in bench_whole_run.
    std::fflush(stdout);
    const int savedStdout = ::dup(STDOUT_FILENO);
    const int discard = ::open("/dev/null", O_WRONLY);
    ::dup2(discard, STDOUT_FILENO);
    const Usage before = usage();
    const auto start = std::chrono::steady_clock::now();
    const int code = halvo::run::runCalculation(input);
    const auto end = std::chrono::steady_clock::now();
    const Usage after = usage();
    std::fflush(stdout);
    ::dup2(savedStdout, STDOUT_FILENO);
    ::close(savedStdout);
    ::close(discard);
    std::filesystem::remove_all(folder);
    if (code != 0) {
        std::fprintf(stderr, "the run failed with code %d\n", code);
        return 1;
    }
    const Heaps held = heaps();
    std::printf("%.3f %ld %d %lld %.1f\n", std::chrono::duration<double, std::milli>(end - start).count(),
                after.minorFaults - before.minorFaults, held.count, held.otherBytes < 0 ? -1 : held.otherBytes / 1024,
                after.cpuMs - before.cpuMs);
    return 0;
}
