// The heap's free pages go back to the system when asked (glibc's own
// allocator; a sanitizer's allocator keeps its pages its own way).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/core/process_heap.h"

namespace {

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kGlibcHeap = false;
#elif defined(__GLIBC__)
constexpr bool kGlibcHeap = true;
#else
constexpr bool kGlibcHeap = false;
#endif

TEST(ProcessHeap, FreedSmallBlocksLeaveTheResidentSizeWhenReturned)
{
    if (!kGlibcHeap)
        GTEST_SKIP() << "not glibc's allocator";
    // 48 MB of small blocks, freed but for the last, which keeps the freed
    // space off the top of the heap, where free() itself would trim it.
    constexpr int kBlocks = 48 * 1024 * 4;
    constexpr std::size_t kBlockBytes = 256;
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlockBytes);
        block[0] = 1;
    }
    for (int i = 0; i + 1 < kBlocks; ++i)
        blocks[static_cast<std::size_t>(i)].reset();
    const double freedButKept = residentMegabytes();

    halvo::core::returnFreedMemoryToSystem();
    EXPECT_LT(residentMegabytes(), freedButKept - 30.0);
}

}  // namespace
