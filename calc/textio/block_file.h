#pragma once
// A file written in large blocks: its text is kept in a buffer and written
// when the buffer is full and when the file is closed. A write that finds
// the disk full asks for room (another file of the case giving back the
// space it holds ahead of its text) and is tried again as long as room was
// made; a write that fails for good fails the file, and its later text is
// dropped.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace halvo::io {

class BlockFile {
public:
    // True when some disk space was given back for the write to try again.
    using RoomMaker = std::function<bool()>;

    // Result files run to megabytes: large blocks, few system calls.
    static constexpr std::size_t kBlockSize = 256 * 1024;

    // Takes over `descriptor`, a regular file open for writing at its end.
    BlockFile(int descriptor, RoomMaker makeRoom);
    ~BlockFile();
    BlockFile(const BlockFile&) = delete;
    BlockFile& operator=(const BlockFile&) = delete;

    void write(std::string_view text);
    // Writes what the buffer holds and closes the file; false when a write
    // or the close failed.
    bool close();

    bool failed() const { return failed_; }

private:
    void writeBuffer();

    int descriptor_;
    RoomMaker makeRoom_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace halvo::io
