// The log's promises on disks that fill: each line reaches the file whole or
// not at all, the room for a last line is kept, and space is asked for in
// steps that grow with the file. The disk is played (see played_disk.h).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "calc/textio/line_log.h"
#include "played_disk.h"
#include "../case_files.h"

namespace halvo::io {
namespace {

// A log on a file of a fresh folder, on a played disk.
class PlayedLog {
public:
    explicit PlayedLog(const testing::DiskPlay& play) : disk_(play) {
        descriptor_ = ::open(path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        log_.emplace(descriptor_);
    }
    PlayedLog(const PlayedLog&) = delete;
    PlayedLog& operator=(const PlayedLog&) = delete;

    LineLog& log() { return *log_; }
    const testing::PlayedDisk& disk() const { return disk_; }
    // The bytes the log's file holds while it is open.
    std::size_t held() const { return disk_.heldBy(descriptor_); }
    // The file's bytes once the log is closed.
    std::string closedText() {
        log_->close();
        return ::halvo::testing::readFile(path());
    }

private:
    std::string path() const { return folder_.file("case.ERR").string(); }

    ::halvo::testing::CaseFolder folder_;
    testing::PlayedDisk disk_;
    int descriptor_ = -1;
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
        std::size_t space;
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
        PlayedLog played({.space = c.space, .reserves = false, .largestWrite = c.largestWrite});
        LineLog& log = played.log();
        log.write(lines(3, kLength));
        log.write(lines(6, kLength).substr(3 * kLength));
        EXPECT_EQ(log.failed(), c.wholeLines < 6);
        const bool lastFits = c.wholeLines * kLength + last.size() <= c.space;
        EXPECT_EQ(log.writeLast(last), lastFits);
        EXPECT_EQ(played.closedText(), lines(c.wholeLines, kLength) + (lastFits ? last : ""));
        // The file system is asked once: it cannot set space aside.
        EXPECT_EQ(played.disk().reservations(), 1);
    }
}

// On a disk that fills, every line is kept whose end leaves the room for a
// last line, also where that is less than a step of space ahead; the last
// line then fits into the room. Space is asked for a few times, not once a
// line.
TEST(LineLog, OnADiskThatFillsEveryLineThatLeavesTheRoomIsKeptAndTheLastLineFits) {
    constexpr std::size_t kLength = 40;
    constexpr int kLines = 4000;  // 160,000 bytes
    for (const std::size_t space : {3000u, 10000u, 100000u, 1000000u}) {
        SCOPED_TRACE(space);
        PlayedLog played({.space = space});
        LineLog& log = played.log();
        for (int i = 0; i < kLines; ++i) log.write(numberedLine(i, kLength));
        const std::size_t room = space - std::min(space, LineLog::kLastLinesRoom);
        const int kept = std::min(kLines, static_cast<int>(room / kLength));
        EXPECT_EQ(log.failed(), kept < kLines);
        const std::string last(LineLog::kLastLinesRoom - 2, 'L');
        if (space < LineLog::kLastLinesRoom) {
            // A disk without the room: nothing is written, and the log says so.
            EXPECT_FALSE(log.writeLast(last + "\r\n"));
            EXPECT_EQ(played.closedText(), "");
            continue;
        }
        EXPECT_TRUE(log.writeLast(last + "\r\n"));
        EXPECT_EQ(played.closedText(), lines(kept, kLength) + last + "\r\n");
        if (kept == kLines) {
            EXPECT_LE(played.disk().reservations(), 8);
        }
    }
}

// The space set aside ahead of the lines grows with the file, as much as
// the file holds, from the room's size up to 64 KiB: a short log never
// holds more for lines to come than it has written, and a long one asks
// for space seldom.
TEST(LineLog, TheSpaceAheadGrowsWithTheFileUpTo64KiB) {
    constexpr std::size_t kLength = 40;
    PlayedLog played({});
    std::size_t largestAhead = 0;
    for (int i = 0; i < 10000; ++i) {  // 400,000 bytes
        played.log().write(numberedLine(i, kLength));
        const std::size_t written = static_cast<std::size_t>(i + 1) * kLength;
        const std::size_t ahead = played.held() - written - LineLog::kLastLinesRoom;
        ASSERT_LE(ahead, std::max(written, LineLog::kLastLinesRoom)) << "after line " << i;
        largestAhead = std::max(largestAhead, ahead);
    }
    EXPECT_GT(largestAhead, LineLog::kLargestReserveAhead - kLength);
    EXPECT_LE(largestAhead, LineLog::kLargestReserveAhead + kLength);
}

// Given back, the space ahead leaves the file its text and the room; from
// then on the log holds no more than that after each line, and has nothing
// more to give back. A last line still fits the room.
TEST(LineLog, GivenBackTheSpaceAheadTheLogHoldsItsTextAndTheRoomOnly) {
    constexpr std::size_t kLength = 40;
    PlayedLog played({});
    LineLog& log = played.log();
    log.write(lines(1000, kLength));
    ASSERT_GT(played.held(), 1000 * kLength + LineLog::kLastLinesRoom);
    EXPECT_TRUE(log.giveBackSpaceAhead());
    EXPECT_EQ(played.held(), 1000 * kLength + LineLog::kLastLinesRoom);
    for (int i = 1000; i < 1100; ++i) {
        log.write(numberedLine(i, kLength));
        ASSERT_EQ(played.held(), static_cast<std::size_t>(i + 1) * kLength + LineLog::kLastLinesRoom);
    }
    EXPECT_FALSE(log.giveBackSpaceAhead());
    const std::string last(LineLog::kLastLinesRoom - 2, 'L');
    EXPECT_TRUE(log.writeLast(last + "\r\n"));
    EXPECT_FALSE(log.failed());
    EXPECT_EQ(played.closedText(), lines(1100, kLength) + last + "\r\n");
}

}  // namespace
}  // namespace halvo::io
