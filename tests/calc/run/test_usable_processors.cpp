// The processors the process may use and the default number of node stage
// threads on them.

#include <gtest/gtest.h>

#include <sched.h>

#include <optional>

#include "calc/run/node_stage_threads.h"
#include "calc/run/usable_processors.h"

namespace halvo::run {
namespace {

TEST(UsableProcessors, CpuQuotasRoundUpToWholeProcessors) {
    struct Case {
        const char* cpuMax;
        std::optional<int> processors;
    };
    const Case cases[] = {
        {"max 100000", std::nullopt}, {"100000 100000", 1}, {"50000 100000", 1},  {"150000 100000", 2},
        {"400000 100000", 4},         {"1000 1000\n", 1},   {"", std::nullopt},   {"100000", std::nullopt},
        {"abc 100000", std::nullopt}, {"0 100000", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(processorsOfCpuMax(c.cpuMax), c.processors) << c.cpuMax;
    EXPECT_EQ(processorsOfCfsQuota(-1, 100000), std::nullopt);
    EXPECT_EQ(processorsOfCfsQuota(250000, 100000), 3);
    EXPECT_EQ(processorsOfCfsQuota(100000, 0), std::nullopt);
}

// Under `taskset -c N` the process may use one processor, however many the machine has.
TEST(UsableProcessors, FollowTheAffinityMask) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_GE(usableProcessors(), 1);
    EXPECT_LE(usableProcessors(), CPU_COUNT(&all));
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int underOneProcessor = usableProcessors();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(underOneProcessor, 1);
}

TEST(NodeStageThreadCount, OneThreadPerTwentyFiveNodesWithATargetOnTheUsableProcessors) {
    struct Case {
        int nodesWithTarget, processors, threads;
    };
    const Case cases[] = {
        {0, 8, 1},  {1, 8, 1},   {20, 8, 1},   {25, 8, 1},   {26, 8, 2},  {100, 8, 4},
        {101, 8, 5}, {300, 8, 8}, {300, 1, 1}, {300, 0, 1}, {60, 2, 2}, {-3, 8, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultNodeStageThreads(c.nodesWithTarget, kNodesPerJetThread, c.processors), c.threads)
            << c.nodesWithTarget << " " << c.processors;
}

TEST(NodeStageThreadCount, OneOutflowThreadPerFifteenNodesThatMayFlash) {
    struct Case {
        int mayFlash, processors, threads;
    };
    const Case cases[] = {{0, 8, 1}, {15, 8, 1}, {16, 8, 2}, {75, 8, 5}, {76, 8, 6}, {300, 8, 8}, {300, 3, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(defaultNodeStageThreads(c.mayFlash, kNodesPerOutflowThread, c.processors), c.threads)
            << c.mayFlash << " " << c.processors;
}

}  // namespace
}  // namespace halvo::run
