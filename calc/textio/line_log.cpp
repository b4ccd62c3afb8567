#include "calc/textio/line_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace halvo::io {
namespace {

bool isDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

}  // namespace

LineLog::LineLog(int descriptor) : descriptor_(descriptor) { keepRoomFor(0); }

LineLog::~LineLog() { close(); }

void LineLog::write(std::string_view text) {
    if (failed_ || descriptor_ < 0) return;
    open_ += text;
    std::size_t lineEnd = 0;
    while ((lineEnd = open_.find('\n')) != std::string::npos) {
        const std::string_view line = std::string_view(open_).substr(0, lineEnd + 1);
        if (!keepRoomFor(line.size()) || !writeWhole(line)) {
            failed_ = true;
            open_.clear();
            return;
        }
        open_.erase(0, line.size());
    }
}

bool LineLog::writeLast(std::string_view line) {
    open_.clear();
    return descriptor_ >= 0 && writeWhole(line);
}

bool LineLog::close() {
    if (descriptor_ < 0) return true;
    // A line left open ends the file as it stands.
    if (!failed_ && !open_.empty() && !(keepRoomFor(open_.size()) && writeWhole(open_))) failed_ = true;
    open_.clear();
    // Space set aside beyond the end goes back to the disk.
    if (reservedEnd_ > end_) (void)::ftruncate(descriptor_, static_cast<off_t>(end_));
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!closed) failed_ = true;
    return closed;
}

// Makes sure that the disk space for a line of `lineLength` bytes at the end
// and for the room after it is set aside: with space ahead where the disk
// has it and none was given back, else just that much. False when the disk
// has no space for both; a file system that cannot set space aside writes
// its lines unguarded (it is not asked again).
bool LineLog::keepRoomFor(std::size_t lineLength) {
    const std::size_t needed = end_ + lineLength + kLastLinesRoom;
    if (unguarded_ || needed <= reservedEnd_) return true;
    const std::size_t ahead = reservesAhead_ ? std::clamp(end_, kLastLinesRoom, kLargestReserveAhead) : 0;
    int refusal = reserveUpTo(needed + ahead);
    if (ahead > 0 && isDiskFull(refusal)) refusal = reserveUpTo(needed);
    if (isDiskFull(refusal)) return false;
    if (refusal != 0) unguarded_ = true;
    return true;
}

// The file is cut back to its text, which gives back all the space set
// aside beyond it, and the room is set aside anew.
bool LineLog::giveBackSpaceAhead() {
    if (descriptor_ < 0 || unguarded_ || reservedEnd_ <= end_ + kLastLinesRoom) return false;
    reservesAhead_ = false;
    (void)::ftruncate(descriptor_, static_cast<off_t>(end_));
    reservedEnd_ = 0;
    (void)reserveUpTo(end_ + kLastLinesRoom);
    return true;
}

// Sets aside the disk space from the end of the last whole line up to
// `end`; 0, or the error of the refusal.
int LineLog::reserveUpTo(std::size_t end) {
    const auto offset = static_cast<off_t>(end_);
    const auto length = static_cast<off_t>(end - end_);
    while (::fallocate(descriptor_, FALLOC_FL_KEEP_SIZE, offset, length) != 0)
        if (errno != EINTR) return errno;
    reservedEnd_ = end;
    return 0;
}

// Writes `line` at the end; a line that does not reach the file whole is
// cut off again, so that the file ends with its last whole line.
bool LineLog::writeWhole(std::string_view line) {
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t count = ::write(descriptor_, line.data() + written, line.size() - written);
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            if (written > 0) (void)::ftruncate(descriptor_, static_cast<off_t>(end_));
            (void)::lseek(descriptor_, static_cast<off_t>(end_), SEEK_SET);
            failed_ = true;
            return false;
        }
    }
    end_ += written;
    return true;
}

}  // namespace halvo::io
