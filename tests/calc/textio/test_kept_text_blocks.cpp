// Kept writes in the blocks of a shared set: a thread that records through
// them allocates none of their memory itself, writes longer than a block or
// across the end of one reach the files whole and in order, and the blocks
// of replayed writes are taken again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "calc/textio/kept_text_blocks.h"
#include "calc/textio/unit_table.h"
#include "../case_files.h"

namespace {

// Allocations of a page or more that the thread makes while it counts.
constexpr std::size_t kLargeAllocation = 4096;
thread_local bool t_counting = false;
thread_local int t_largeAllocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (t_counting && size >= kLargeAllocation) ++t_largeAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Kept out of line: inlined where the compiler sees the allocation, its free
// reads to it as a mismatch with the replaced operator new.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace halvo::io {
namespace {

class KeptTextBlocksTest : public ::testing::Test {
protected:
    const testing::CaseFolder folder_;
};

TEST_F(KeptTextBlocksTest, AThreadThatRecordsIntoGivenBlocksAllocatesNoneOfThem) {
    KeptTextBlocks blocks;
    UnitTable recorded;
    const std::string record(1000, 'x');
    int largeAllocations = -1;
    std::thread([&] {
        recorded.startRecording(&blocks);
        t_counting = true;
        for (int i = 0; i < 1000; ++i) recorded.writeLine(7, record);  // 1 MB, some 60 blocks
        t_counting = false;
        largeAllocations = t_largeAllocations;
    }).join();
    EXPECT_EQ(largeAllocations, 0);

    UnitTable files;
    ASSERT_TRUE(files.openForWriting(7, folder_.file("x.txt").string()));
    recorded.replayOnto(files);
    files.closeAll();
    std::string expected;
    for (int i = 0; i < 1000; ++i) expected += record + "\r\n";
    EXPECT_TRUE(testing::readFile(folder_.file("x.txt")) == expected);
}

// Records of many lengths, some longer than a block, to two files (one of
// Latin-1 records, with a letter beyond ASCII wherever the blocks end) and
// to the console; twice through one table, the second time in the blocks
// that the first replay gave back.
TEST_F(KeptTextBlocksTest, WritesAcrossBlockEndsReachTheFilesWholeAndInOrder) {
    KeptTextBlocks blocks;
    UnitTable recorded;
    UnitTable files;
    ASSERT_TRUE(files.openForWriting(1, folder_.file("a.txt").string(), RecordText::Latin1));
    ASSERT_TRUE(files.openForWriting(2, folder_.file("b.txt").string()));
    std::string expectedA, expectedB, expectedConsole;
    ::testing::internal::CaptureStdout();
    for (int round = 0; round < 2; ++round) {
        recorded.startRecording(&blocks);
        for (int i = 0; i < 400; ++i) {
            const std::size_t length = (static_cast<std::size_t>(i) * 379) % 3000 + (i % 97 == 5 ? 40000 : 0);
            if (i % 3 == 0) {
                const std::string record(length, static_cast<char>('\xe9'));
                recorded.writeLine(1, record);
                for (std::size_t k = 0; k < length; ++k) expectedA += "\xc3\xa9";
                expectedA += "\r\n";
            } else if (i % 3 == 1) {
                const std::string part(length, static_cast<char>('a' + i % 26));
                recorded.writePartial(2, part);
                expectedB += part;
            } else {
                const std::string line = " LINE " + std::to_string(round) + "-" + std::to_string(i);
                recorded.writeConsoleLine(line);
                expectedConsole += line + "\n";
                recorded.writeLine(2, line);
                expectedB += line + "\r\n";
            }
        }
        recorded.replayOnto(files);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), expectedConsole);
    files.closeAll();
    EXPECT_TRUE(testing::readFile(folder_.file("a.txt")) == expectedA);
    EXPECT_TRUE(testing::readFile(folder_.file("b.txt")) == expectedB);
}

TEST(KeptTextBlocks, BlocksGivenBackAreTakenAgain) {
    KeptTextBlocks blocks;
    std::vector<char*> taken = {blocks.take(), blocks.take(), blocks.take()};
    const std::set<char*> first(taken.begin(), taken.end());
    EXPECT_EQ(first.size(), 3u);
    blocks.giveBack(taken);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ((std::set<char*>{blocks.take(), blocks.take(), blocks.take()}), first);
}

}  // namespace
}  // namespace halvo::io
