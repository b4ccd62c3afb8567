#pragma once
// A log file written line by line: each line reaches the file whole as soon
// as it ends, or not at all, and the file keeps room on its disk for a last
// message. Before a line is written the disk space for it and for that room
// is taken (where the file system can set space aside), with space ahead
// where the disk has it, so that a log of short lines asks for space seldom;
// a line for which there is no space is dropped, and so is every ordinary
// line after it, so that the log ends with the last line that fitted. A last
// line is written into the room kept, however full the disk is by then.
// The space ahead is given back where another file needs it (see
// giveBackSpaceAhead): from then on the log asks for just what its next
// line and the room need.

#include <cstddef>
#include <string>
#include <string_view>

namespace halvo::io {

class LineLog {
public:
    // The room kept for the last lines: two lines of a message that quotes
    // a path of up to 1024 bytes fit it with room to spare.
    static constexpr std::size_t kLastLinesRoom = 4096;
    // The space set aside beyond what the next line and the room need: as
    // much as the file holds, from the room's size up to this, so that the
    // requests grow with the file and the space held for lines not yet
    // written never exceeds what was written.
    static constexpr std::size_t kLargestReserveAhead = 64 * 1024;

    // Takes over `descriptor`, an empty regular file open for writing.
    explicit LineLog(int descriptor);
    ~LineLog();
    LineLog(const LineLog&) = delete;
    LineLog& operator=(const LineLog&) = delete;

    // Appends text; every complete line in it (up to its LF) is written.
    void write(std::string_view text);
    // Writes `line` and its line end into the room kept, after whatever
    // part of a line is still open (which is dropped). False when it did
    // not reach the file whole.
    bool writeLast(std::string_view line);
    // Writes a line left open as it stands, gives back the room kept and
    // closes the file; false when the close failed.
    bool close();

    // Gives back to the disk the space set aside beyond the file's text and
    // the room kept, and sets none aside ahead again. False when it held
    // none beyond them.
    bool giveBackSpaceAhead();

    // True once a line was dropped or a write failed.
    bool failed() const { return failed_; }

private:
    bool keepRoomFor(std::size_t lineLength);
    int reserveUpTo(std::size_t end);
    bool writeWhole(std::string_view line);

    int descriptor_;
    std::string open_;             // the line not yet ended
    std::size_t end_ = 0;          // the file's length: the end of its last whole line
    std::size_t reservedEnd_ = 0;  // the end of the space set aside, 0 while none is
    bool unguarded_ = false;       // the file system cannot set space aside
    bool reservesAhead_ = true;    // false once the space ahead was given back
    bool failed_ = false;
};

}  // namespace halvo::io
