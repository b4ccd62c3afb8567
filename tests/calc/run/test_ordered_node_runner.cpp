// Node stages on worker threads: writes, progress lines, codes, exceptions
// and global records as running the nodes one after the other gives them.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calc/models/global_records.h"
#include "calc/run/ordered_node_runner.h"
#include "calc/textio/unit_table.h"
#include "run_case.h"

namespace halvo::testing {
namespace {

constexpr int kUnit = 31;
constexpr int kNodes = 12;
constexpr double kStartTemperature = 7.0;

struct Outcome {
    int code = 0;
    std::string thrown;
    std::vector<std::string> lines;
    std::string console;
    int afterNodeCalls = 0;
    double lastPressure = 0.0;  // FLOWCOM.PRES0 on the calling thread afterwards

    bool operator==(const Outcome&) const = default;
};

// Each node writes two lines and a progress line and leaves its number in
// FLOWCOM.PRES0; it reads FLOWCOM.TEMP0, which no node writes. Node
// `failing` gives 690 after its first line, node `throwing` throws there,
// and afterNode gives 604 after node `refused`.
Outcome runNodes(int threads, int failing = -1, int throwing = -1, int refused = -1) {
    CaseFolder folder;
    io::units().openForWriting(kUnit, folder.file("nodes.txt").string());
    models::FLOWCOM.TEMP0 = kStartTemperature;
    models::FLOWCOM.PRES0 = -1.0;
    const run::NodeStage stage = [&](int node) {
        io::units().writeLine(kUnit, "node " + std::to_string(node) + " at " + std::to_string(models::FLOWCOM.TEMP0));
        models::FLOWCOM.PRES0 = node;
        if (node == failing) return 690;
        if (node == throwing) throw std::runtime_error("node " + std::to_string(node));
        io::units().writeConsoleLine(" DONE " + std::to_string(node));
        io::units().writeLine(kUnit, "end " + std::to_string(node));
        return 0;
    };
    Outcome outcome;
    int afterNodes = 0;
    ::testing::internal::CaptureStdout();
    try {
        run::OrderedNodeRunner runner(kNodes, threads, stage);
        outcome.code = runner.finish([&](int) { return afterNodes++ == refused ? 604 : 0; });
    } catch (const std::runtime_error& error) {
        outcome.thrown = error.what();
    }
    outcome.console = ::testing::internal::GetCapturedStdout();
    outcome.afterNodeCalls = afterNodes;
    outcome.lastPressure = models::FLOWCOM.PRES0;
    io::units().close(kUnit);
    outcome.lines = readLines(folder.file("nodes.txt"));
    return outcome;
}

TEST(OrderedNodeRunner, EveryNodeInItsOrder) {
    const Outcome alone = runNodes(1);
    EXPECT_EQ(alone.code, 0);
    ASSERT_EQ(alone.lines.size(), 2u * kNodes);
    EXPECT_EQ(alone.lines[0], "node 0 at " + std::to_string(kStartTemperature));
    EXPECT_EQ(alone.lines.back(), "end 11");
    EXPECT_EQ(alone.console.substr(0, 16), " DONE 0\n DONE 1\n");
    EXPECT_EQ(alone.afterNodeCalls, kNodes);
    EXPECT_EQ(alone.lastPressure, 11.0);
    for (const int threads : {2, 5, 12, 40}) EXPECT_EQ(runNodes(threads), alone) << threads;
}

TEST(OrderedNodeRunner, TheFirstNodeThatEndsTheRunIsTheLastOneMade) {
    struct Case {
        const char* name;
        int failing, throwing, refused;
        int code;
        std::size_t lines;
        double lastPressure;
    };
    const Case cases[] = {
        {"a code at node 5", 5, -1, -1, 690, 11, 5.0},
        {"a throw at node 4", -1, 4, -1, 0, 9, 4.0},
        {"a code and a later throw", 2, 3, -1, 690, 5, 2.0},
        {"afterNode refusing after node 3", -1, -1, 3, 604, 8, 3.0},
    };
    for (const Case& c : cases) {
        const Outcome alone = runNodes(1, c.failing, c.throwing, c.refused);
        EXPECT_EQ(alone.code, c.code) << c.name;
        EXPECT_EQ(alone.lines.size(), c.lines) << c.name;
        EXPECT_EQ(alone.thrown, c.throwing >= 0 && c.failing < 0 ? "node 4" : "") << c.name;
        EXPECT_EQ(alone.lastPressure, c.lastPressure) << c.name;
        for (const int threads : {2, 3, 12}) EXPECT_EQ(runNodes(threads, c.failing, c.throwing, c.refused), alone) << c.name << ", " << threads;
    }
}

// Nodes released one by one while the calling thread goes on: each starts
// from the records at its release, and a runner dropped before it finishes
// makes nothing of what its nodes did.
TEST(OrderedNodeRunner, ReleasedNodesStartFromTheRecordsOfTheirRelease) {
    CaseFolder folder;
    io::units().openForWriting(kUnit, folder.file("nodes.txt").string());
    const run::NodeStage stage = [](int node) {
        io::units().writeLine(kUnit, std::to_string(node) + " from " + std::to_string(models::FLOWCOM.TEMP0));
        io::units().writeConsoleLine(" NODE " + std::to_string(node));
        return 0;
    };
    ::testing::internal::CaptureStdout();
    {
        run::OrderedNodeRunner dropped(kNodes, 4, stage);
        dropped.release(kNodes - 1);
    }
    run::OrderedNodeRunner runner(4, 3, stage);
    for (int node = 0; node < 3; ++node) {
        models::FLOWCOM.TEMP0 = 100.0 + node;
        runner.release(node);
    }
    models::FLOWCOM.TEMP0 = 200.0;
    EXPECT_EQ(runner.finish([](int) { return 0; }), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " NODE 0\n NODE 1\n NODE 2\n NODE 3\n");
    io::units().close(kUnit);
    EXPECT_EQ(readLines(folder.file("nodes.txt")),
              (std::vector<std::string>{"0 from 100.000000", "1 from 101.000000", "2 from 102.000000",
                                        "3 from 200.000000"}));
}

}  // namespace
}  // namespace halvo::testing
