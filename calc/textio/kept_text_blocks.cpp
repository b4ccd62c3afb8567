#include "calc/textio/kept_text_blocks.h"

#include <sys/mman.h>

#include <new>

namespace halvo::io {
namespace {

// Blocks are cut from regions of this size, mapped as needed: few mappings,
// and the pages of a region are only made when first written.
constexpr std::size_t kRegionSize = 64 * KeptTextBlocks::kBlockSize;

}  // namespace

KeptTextBlocks::~KeptTextBlocks() {
    for (char* region : regions_) ::munmap(region, kRegionSize);
}

char* KeptTextBlocks::take() {
    const std::lock_guard lock(mutex_);
    if (!spare_.empty()) {
        char* const block = spare_.back();
        spare_.pop_back();
        return block;
    }
    if (unused_ == regionEnd_) {
        regions_.reserve(regions_.size() + 1);
        void* const region =
            ::mmap(nullptr, kRegionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (region == MAP_FAILED) throw std::bad_alloc();
        regions_.push_back(static_cast<char*>(region));
        unused_ = regions_.back();
        regionEnd_ = unused_ + kRegionSize;
    }
    char* const block = unused_;
    unused_ += kBlockSize;
    return block;
}

void KeptTextBlocks::giveBack(std::vector<char*>& blocks) {
    {
        const std::lock_guard lock(mutex_);
        spare_.insert(spare_.end(), blocks.begin(), blocks.end());
    }
    blocks.clear();
}

}  // namespace halvo::io
