#include "calc/textio/block_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace halvo::io {

BlockFile::BlockFile(int descriptor, RoomMaker makeRoom)
    : descriptor_(descriptor), makeRoom_(std::move(makeRoom)),
      buffer_(std::make_unique_for_overwrite<char[]>(kBlockSize)) {}

BlockFile::~BlockFile() { close(); }

void BlockFile::write(std::string_view text) {
    while (!failed_ && !text.empty()) {
        const std::size_t count = std::min(text.size(), kBlockSize - used_);
        std::memcpy(buffer_.get() + used_, text.data(), count);
        used_ += count;
        text.remove_prefix(count);
        if (used_ == kBlockSize) writeBuffer();
    }
}

bool BlockFile::close() {
    if (descriptor_ < 0) return !failed_;
    writeBuffer();
    if (::close(descriptor_) != 0) failed_ = true;
    descriptor_ = -1;
    return !failed_;
}

// A full disk is asked for room before the write counts as failed: what
// the disk takes in part stays written, and the rest goes on after it.
void BlockFile::writeBuffer() {
    std::size_t written = 0;
    while (!failed_ && written < used_) {
        const ssize_t count = ::write(descriptor_, buffer_.get() + written, used_ - written);
        if (count > 0) written += static_cast<std::size_t>(count);
        else if (count < 0 && errno == EINTR) continue;
        else if (count < 0 && (errno == ENOSPC || errno == EDQUOT) && makeRoom_()) continue;
        else failed_ = true;
    }
    used_ = 0;
}

}  // namespace halvo::io
