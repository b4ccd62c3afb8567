#pragma once
// Blocks for the texts that recording unit tables keep (see UnitTable),
// shared by the tables of one set of worker threads. A table gives its
// blocks back once their writes are made and the next table takes them
// again, so the memory touched is that of the writes waiting at one time,
// not of all the writes made.
//
// The blocks are pages mapped for the set and unmapped with it, not heap
// memory: a worker thread that records writes leaves nothing of them in a
// heap of its own (glibc gives each thread a heap, which keeps what it was
// given), and the library need not change how its host's heap works.

#include <cstddef>
#include <mutex>
#include <vector>

namespace halvo::io {

class KeptTextBlocks {
public:
    // Some hundred listing records.
    static constexpr std::size_t kBlockSize = 16 * 1024;

    KeptTextBlocks() = default;
    ~KeptTextBlocks();
    KeptTextBlocks(const KeptTextBlocks&) = delete;
    KeptTextBlocks& operator=(const KeptTextBlocks&) = delete;

    // A block of kBlockSize characters: a spare one when there is one, else
    // a new one. Throws std::bad_alloc when no memory can be mapped.
    char* take();
    // Takes the blocks back as spares; `blocks` is emptied.
    void giveBack(std::vector<char*>& blocks);

private:
    std::mutex mutex_;
    std::vector<char*> spare_;
    std::vector<char*> regions_;  // mapped, each kRegionSize long
    char* unused_ = nullptr;      // the rest of the last region
    char* regionEnd_ = nullptr;
};

}  // namespace halvo::io
