// A whole run of 300 nodes that all have a target: saturated and superheated
// steam and cold water, circular and annular jets, through the library's entry.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/run/entry_points.h"

namespace {

const char* const kRecords[] = {
    "       S%03d     0.1013        630       25      10000     2    ST         10      300 BC_UNLIM          0      NO          0          0       0       1500",
    "       W%03d     0.1013        325       16       5000     1    WT         10       20 BC_UNLIM          0      NO          0          0       0        800",
    "       L%03d     0.1013        630       25      20000     3    ST          7      400  BC_LIM          0     YES      20000         30      BS        400",
    "       C%03d     0.1013        325       16       5000     0    WT         10       20  BC_LIM          0     YES      10000         30      SS        300",
    "       H%03d     0.1013        219       12       3000     0    ST       15.5      450      CR          0      NO          0          0       0         50",
};

std::filesystem::path writeCase(const std::filesystem::path& folder) {
    const std::filesystem::path input = folder / "jets300.dat";
    std::ofstream out(input, std::ios::binary);
    out << "300\r\n";
    char line[256];
    for (int i = 0; i < 300; ++i) {
        std::snprintf(line, sizeof line, kRecords[i % std::size(kRecords)], i);
        out << line << "\r\n";
    }
    return input;
}

void BM_JetRun300(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "halvo_bench_XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const std::string input = writeCase(folder).string();
    // The stages' progress lines would swamp the report: they go to /dev/null
    // while the runs are timed.
    std::fflush(stdout);
    const int savedStdout = ::dup(STDOUT_FILENO);
    const int discard = ::open("/dev/null", O_WRONLY);
    ::dup2(discard, STDOUT_FILENO);
    int code = 0;
    for (auto _ : state) code = halvo::run::runCalculation(input);
    std::fflush(stdout);
    ::dup2(savedStdout, STDOUT_FILENO);
    ::close(savedStdout);
    ::close(discard);
    if (code != 0) state.SkipWithError(("the run failed with code " + std::to_string(code)).c_str());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_JetRun300)->Unit(benchmark::kMillisecond);

}  // namespace
