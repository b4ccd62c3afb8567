// The log's promises on disks that fill: each line reaches the file whole or
// not at all, the room for a last line is kept, and space is asked for in
// steps. The test program is linked with --wrap=fallocate and --wrap=write,
// so the calls of the program's own code come here; on the one descriptor a
// test names, they play a disk that fills or a file system that cannot set
// space aside, and on every other they make the real call.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "calc/textio/line_log.h"
#include "../case_files.h"

namespace {

// What the stand-ins play on the descriptor under test.
struct Disk {
    int descriptor = -1;
    bool reserves = true;                             // fallocate works
    off_t end = std::numeric_limits<off_t>::max();    // no space beyond this byte of the file
    std::size_t largestWrite = std::numeric_limits<std::size_t>::max();  // bytes one write takes at most
    int reservations = 0;                             // calls of fallocate
};

Disk disk;

}  // namespace

// The names the linker's --wrap option gives the stand-ins and the real calls.
extern "C" int __real_fallocate(int fd, int mode, off_t offset, off_t length);
extern "C" int __wrap_fallocate(int fd, int mode, off_t offset, off_t length) {
    if (fd != disk.descriptor) return __real_fallocate(fd, mode, offset, length);
    ++disk.reservations;
    if (!disk.reserves) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (offset + length > disk.end) {
        errno = ENOSPC;
        return -1;
    }
    return __real_fallocate(fd, mode, offset, length);
}

extern "C" ssize_t __real_write(int fd, const void* data, size_t count);
extern "C" ssize_t __wrap_write(int fd, const void* data, size_t count) {
    if (fd != disk.descriptor) return __real_write(fd, data, count);
    const off_t offset = ::lseek(fd, 0, SEEK_CUR);
    if (offset >= disk.end) {
        errno = ENOSPC;
        return -1;
    }
    return __real_write(fd, data, std::min({count, static_cast<std::size_t>(disk.end - offset), disk.largestWrite}));
}

namespace halvo::io {
namespace {

// A log on a file of a fresh folder whose calls the stand-ins play with
// `played`; the stand-ins make real calls again once it is gone.
class PlayedLog {
public:
    explicit PlayedLog(const Disk& played) {
        const int descriptor = ::open(path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        disk = played;
        disk.descriptor = descriptor;
        log_.emplace(descriptor);
    }
    ~PlayedLog() { disk = Disk{}; }
    PlayedLog(const PlayedLog&) = delete;
    PlayedLog& operator=(const PlayedLog&) = delete;

    LineLog& log() { return *log_; }
    // The file's bytes once the log is closed.
    std::string closedText() {
        log_->close();
        return testing::readFile(path());
    }

private:
    std::string path() const { return folder_.file("case.ERR").string(); }

    testing::CaseFolder folder_;
    std::optional<LineLog> log_;
};

std::string numberedLine(int i, std::size_t length) {
    std::string line = " LINE " + std::to_string(i);
    line.resize(length - 2, ' ');
    return line + "\r\n";
}

// Lines of `length` bytes each, numbered from 0.
std::string lines(int count, std::size_t length) {
    std::string text;
    for (int i = 0; i < count; ++i) text += numberedLine(i, length);
    return text;
}

// Where the file system cannot set space aside, a line that the disk takes
// only in part is cut back again: the file ends with its last whole line,
// no later line is written, and a last line goes where the cut line stood
// if it fits the space left. Short writes that go on are no failure.
TEST(LineLog, ALineCutShortIsCutBackToTheLastWholeLineWhereNoSpaceIsSetAside) {
    constexpr std::size_t kLength = 40;
    const std::string last = " LAST\r\n";
    struct Case {
        const char* why;
        off_t end;
        std::size_t largestWrite;
        int wholeLines;
    } const cases[] = {
        {"the third line cut in its middle", 2 * kLength + 17, 1000, 2},
        {"the first line cut after one byte", 1, 1000, 0},
        {"the disk full at the end of the second line", 2 * kLength, 1000, 2},
        {"every write takes 7 bytes, and the disk ends in the fifth line", 4 * kLength + 30, 7, 4},
        {"every write takes 7 bytes, on a disk with room", 1000000, 7, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayedLog played(Disk{.reserves = false, .end = c.end, .largestWrite = c.largestWrite});
        LineLog& log = played.log();
        log.write(lines(3, kLength));
        log.write(lines(6, kLength).substr(3 * kLength));
        EXPECT_EQ(log.failed(), c.wholeLines < 6);
        const bool lastFits = static_cast<off_t>(c.wholeLines * kLength + last.size()) <= c.end;
        EXPECT_EQ(log.writeLast(last), lastFits);
        EXPECT_EQ(played.closedText(), lines(c.wholeLines, kLength) + (lastFits ? last : ""));
        // The file system is asked once: it cannot set space aside.
        EXPECT_EQ(disk.reservations, 1);
    }
}

// On a disk that fills, every line is kept whose end leaves the room for a
// last line, also where that is less than a step of space ahead; the last
// line then fits into the room. Space is asked for a few times, not once a
// line.
TEST(LineLog, OnADiskThatFillsEveryLineThatLeavesTheRoomIsKeptAndTheLastLineFits) {
    constexpr std::size_t kLength = 40;
    constexpr int kLines = 4000;  // 160,000 bytes
    for (const off_t end : {off_t{3000}, off_t{10000}, off_t{100000}, off_t{1000000}}) {
        SCOPED_TRACE(end);
        PlayedLog played(Disk{.end = end});
        LineLog& log = played.log();
        for (int i = 0; i < kLines; ++i) log.write(numberedLine(i, kLength));
        const std::size_t room = static_cast<std::size_t>(end) - std::min<std::size_t>(end, LineLog::kLastLinesRoom);
        const int kept = std::min(kLines, static_cast<int>(room / kLength));
        EXPECT_EQ(log.failed(), kept < kLines);
        const std::string last(LineLog::kLastLinesRoom - 2, 'L');
        if (end < static_cast<off_t>(LineLog::kLastLinesRoom)) {
            // A disk without the room: nothing is written, and the log says so.
            EXPECT_FALSE(log.writeLast(last + "\r\n"));
            EXPECT_EQ(played.closedText(), "");
            continue;
        }
        EXPECT_TRUE(log.writeLast(last + "\r\n"));
        EXPECT_EQ(played.closedText(), lines(kept, kLength) + last + "\r\n");
        if (kept == kLines) {
            EXPECT_LE(disk.reservations, 8);
        }
    }
}

}  // namespace
}  // namespace halvo::io
