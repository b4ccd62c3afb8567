// The outflow and jet stages of a run on worker threads against the same run
// on the calling thread alone: the same files byte for byte, the same
// progress lines and the same code, also when a node ends the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/run/entry_points.h"
#include "calc/run/jet_stages.h"
#include "calc/run/node_stage_threads.h"
#include "calc/run/outflow_stages.h"
#include "calc/run/stages.h"
#include "calc/run/usable_processors.h"
#include "run_case.h"
#include "stage_harness.h"

namespace halvo::testing {
namespace {

const std::filesystem::path kGolden = std::filesystem::path(HALVO_TEST_DATA_DIR) / "golden";

// Puts the default back however a test ends.
struct NodeStageThreads {
    explicit NodeStageThreads(int count) { run::setNodeStageThreads(count); }
    ~NodeStageThreads() { run::setNodeStageThreads(0); }
};

struct RunOutcome {
    int code = -1;
    std::string console;
    std::vector<std::string> files;  // .RES, .LIS, .PLO, .ERR
};

RunOutcome runWithThreads(const std::string& input, int threads) {
    const NodeStageThreads setting(threads);
    CaseFolder folder;
    writeFile(folder.file("case.dat"), input);
    RunOutcome outcome;
    ::testing::internal::CaptureStdout();
    outcome.code = run::runCalculation(folder.file("case.dat").string());
    outcome.console = ::testing::internal::GetCapturedStdout();
    for (const char* name : {"case.RES", "case.LIS", "case.PLO", "case.ERR"})
        outcome.files.push_back(readFile(folder.file(name)));
    return outcome;
}

// The run of `input` on each count of worker threads gives the code,
// progress lines and files of the run on the calling thread alone.
void expectTheSameOnWorkers(const std::string& input, const RunOutcome& alone, std::initializer_list<int> counts) {
    for (const int threads : counts) {
        const RunOutcome workers = runWithThreads(input, threads);
        EXPECT_EQ(workers.code, alone.code) << threads;
        EXPECT_EQ(workers.console, alone.console) << threads;
        for (std::size_t f = 0; f < alone.files.size(); ++f)
            EXPECT_TRUE(workers.files[f] == alone.files[f]) << "file " << f << ", " << threads << " threads";
    }
}

// The golden case's seven node kinds, each three times, in an order that
// puts different kinds next to one another on every thread.
std::string mixedCase() {
    const std::vector<std::string> golden = readLines(kGolden / "golden.dat");
    std::vector<std::string> records;
    for (int round = 0; round < 3; ++round)
        for (std::size_t k = 1; k < golden.size(); ++k) {
            std::string record = golden[(k * (round + 2)) % (golden.size() - 1) + 1];
            record[9] = static_cast<char>('0' + round);  // a name of its own
            records.push_back(record);
        }
    return inputFile(static_cast<int>(records.size()), records);
}

TEST(NodeStageThreads, WorkersWriteWhatOneThreadWrites) {
    const std::string input = mixedCase();
    const RunOutcome alone = runWithThreads(input, 1);
    ASSERT_EQ(alone.code, 0);
    ASSERT_NE(alone.files[2].find("PLANE0"), std::string::npos);  // every kind ran
    expectTheSameOnWorkers(input, alone, {2, 5, 8});
}

// The outflow stages of a run take one thread per 15 nodes of water above
// 100 degC (begun), no more than the usable processors; steam, cold water and
// water at 100 degC itself are not counted. A set count holds, no more than
// the run's nodes.
TEST(NodeStageThreads, OneOutflowThreadPerFifteenNodesOfWaterAbove100C) {
    const std::vector<std::string> golden = readLines(kGolden / "golden.dat");
    const std::string& flashing = golden[5];  // water at 286 degC
    const std::string& steam = golden[1];
    const std::string& coldWater = golden[4];
    const std::string& warmWater = golden[7];  // 80 degC
    const auto named = [](std::string record, int k) {
        char name[10];
        std::snprintf(name, sizeof name, "%9s", ("N" + std::to_string(k)).c_str());
        return record.replace(0, 9, name);
    };
    const auto at = [](std::string record, const char* temperature) {
        record.replace(record.find("    80 "), 7, temperature);
        return record;
    };
    struct Case {
        int flashing, steam, coldWater;
        std::vector<const char*> warmWater;  // temperatures, each 6 characters and a blank
        int setting, threads;
    };
    const int processors = run::usableProcessors();
    const auto capped = [processors](int threads) { return std::min(threads, processors); };
    const Case cases[] = {
        {15, 10, 10, {"   100 ", "    80 "}, 0, 1},
        {15, 0, 0, {"100.01 "}, 0, capped(2)},
        {16, 30, 0, {}, 0, capped(2)},
        {30, 0, 10, {"   100 "}, 0, capped(2)},
        {31, 0, 0, {}, 0, capped(3)},
        {46, 0, 0, {}, 0, capped(4)},
        {1, 0, 0, {}, 0, 1},
        {0, 3, 2, {}, 4, 4},
        {2, 0, 0, {}, 8, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> records;
        const auto add = [&](const std::string& record, int count) {
            for (int k = 0; k < count; ++k) records.push_back(named(record, static_cast<int>(records.size())));
        };
        add(flashing, c.flashing);
        add(steam, c.steam);
        add(coldWater, c.coldWater);
        for (const char* temperature : c.warmWater) add(at(warmWater, temperature), 1);
        const RunOutcome outcome = runWithThreads(inputFile(static_cast<int>(records.size()), records), c.setting);
        ASSERT_EQ(outcome.code, 0);
        EXPECT_EQ(run::lastOutflowThreads(), c.threads)
            << c.flashing << " flashing, " << c.warmWater.size() << " warm, setting " << c.setting;
    }
}

// The golden case's seven node kinds in turn, as many as a run may have:
// far more writes than the workers keep at one time, so that the blocks
// that hold the writes of nodes made earlier hold those of later ones.
std::string fullCase() {
    const std::vector<std::string> golden = readLines(kGolden / "golden.dat");
    std::vector<std::string> records;
    for (int i = 0; i < 300; ++i) {
        std::string record = golden[static_cast<std::size_t>(i) % (golden.size() - 1) + 1];
        const std::string number = std::to_string(1000 + i).substr(1);
        record.replace(9, number.size(), number);  // a name of its own
        records.push_back(record);
    }
    return inputFile(static_cast<int>(records.size()), records);
}

TEST(NodeStageThreads, AWholeRunOfTheMostNodesIsTheSameOnOneTwoAndEightThreads) {
    const std::string input = fullCase();
    const RunOutcome alone = runWithThreads(input, 1);
    ASSERT_EQ(alone.code, 0);
    ASSERT_NE(alone.files[2].find("PLANE299"), std::string::npos);  // the last node reached its jet
    expectTheSameOnWorkers(input, alone, {2, 8});
}

// Nodes without a target around one whose medium has no jet: the run ends
// with that node's code after its stage line and message, and no later node
// writes anything.
TEST(NodeStageThreads, TheFirstFailingJetEndsTheStageWithItsCode) {
    struct Outcome {
        int code;
        std::vector<std::string> listing, errors;
        std::string console;
    };
    const auto stage = [](int threads) {
        const NodeStageThreads setting(threads);
        StageHarness harness;
        run::RunContext context(12);
        for (int i = 0; i < context.NNODE; ++i) {
            const auto k = static_cast<std::size_t>(i);
            context.input[k] = node("N" + std::to_string(i), "ST", 7.0, 285.0, "CR", 0.0);
            context.work[k].MEDIUM = i == 6 ? "STEAM   " : "STMSAT  ";
            context.work[k].NODERUP = "N" + std::to_string(i) + "_CR";
        }
        int afterNodeCalls = 0;
        ::testing::internal::CaptureStdout();
        const int code = run::JetStages(context).finish([&afterNodeCalls](int) { return ++afterNodeCalls, 0; });
        const std::string console = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(afterNodeCalls, 6) << threads;
        return Outcome{code, harness.listing(), harness.errors(), console};
    };
    const Outcome alone = stage(1);
    EXPECT_EQ(alone.code, 692);
    ASSERT_GE(alone.errors.size(), 2u);
    EXPECT_EQ(alone.errors.back(), " !ERROR 692 MAIN:JET TYPE UNDEFINED");
    EXPECT_EQ(alone.console.find("N7_CR"), std::string::npos);
    for (const int threads : {2, 4, 12}) {
        const Outcome workers = stage(threads);
        EXPECT_EQ(workers.code, alone.code) << threads;
        EXPECT_EQ(workers.listing, alone.listing) << threads;
        EXPECT_EQ(workers.errors, alone.errors) << threads;
        EXPECT_EQ(workers.console, alone.console) << threads;
    }
}

// Flashing water around a node of water above its saturation temperature,
// whose medium is undefined: the run ends in the outflow stage with that
// node's code after its stage line and message; no later node writes
// anything, and no jet stage starts.
TEST(NodeStageThreads, TheFirstFailingOutflowEndsTheRunWithItsCode) {
    const std::vector<std::string> golden = readLines(kGolden / "golden.dat");
    const std::string flashing = golden[5];
    std::vector<std::string> records;
    for (int k = 0; k < 12; ++k) {
        std::string record = flashing;
        record[8] = static_cast<char>('A' + k);  // a name of its own
        if (k == 6) record.replace(record.find("286"), 3, "296");  // above the saturation at 7 MPa
        records.push_back(record);
    }
    const std::string input = inputFile(static_cast<int>(records.size()), records);
    const RunOutcome alone = runWithThreads(input, 1);
    EXPECT_EQ(alone.code, 656);
    const std::string& errors = alone.files[3];
    const std::string end = " NODE- FLASG    STAGE-FLOW\r\n !ERROR 656 MAIN:MEDIUM TYPE UNDEFINED\r\n";
    ASSERT_GE(errors.size(), end.size());
    EXPECT_EQ(errors.substr(errors.size() - end.size()), end);
    EXPECT_EQ(errors.find("NODE- FLASH"), std::string::npos);
    EXPECT_EQ(errors.find("STAGE-JET"), std::string::npos);
    expectTheSameOnWorkers(input, alone, {2, 4, 12});
}

}  // namespace
}  // namespace halvo::testing
