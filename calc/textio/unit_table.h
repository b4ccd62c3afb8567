#pragma once
// The process-wide table of open files, addressed by unit number as the case
// files are (see FileCom). Output units write line records ended by CR LF; a
// write to a unit that is not open is dropped, and a failed write is
// remembered until the unit is next opened. Input units hold the file's
// text until it is taken for reading.
//
// Only regular files are opened: a FIFO, device or folder at a path is
// refused without being opened, so no call can block on it.
//
// A table may record instead: its writes and console lines are then kept in
// memory, in their order, until they are replayed onto another table. Work
// done on another thread writes through such a table, so that its records
// reach the files in the order the work would have made them. Writes that
// follow one another to one unit are kept as one text and made as one.
//
// The space that a log sets aside ahead of its lines never costs another
// file of the table its room: a write of another file that finds the disk
// full has the logs give that space back and is tried again.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace halvo::io {

class BlockFile;
class KeptTextBlocks;
class LineLog;

// The character set of the records handed to an output unit. Records built
// from the input file's texts are Latin-1; every file is written in UTF-8.
enum class RecordText { Utf8, Latin1 };

// How the records of an output unit reach its file: in large blocks (the
// result files run to megabytes: see BlockFile), or each line whole as soon
// as it is complete (a log: see LineLog, which keeps what fitted when the
// disk fills and room for a last message).
enum class Flushing { Blocks, Lines };

class UnitTable {
public:
    UnitTable();
    ~UnitTable();
    UnitTable(const UnitTable&) = delete;
    UnitTable& operator=(const UnitTable&) = delete;

    // Opens an existing regular file for reading. False (and nothing open) when
    // the path names no regular file or it cannot be read.
    bool openForReading(int unit, const std::string& path);
    // Creates the file, replacing an existing regular file. False (and nothing
    // open) when something other than a regular file stands at the path or
    // the file cannot be created.
    bool openForWriting(int unit, const std::string& path, RecordText records = RecordText::Utf8,
                        Flushing flushing = Flushing::Blocks);
    void close(int unit);
    void closeAll();
    bool isOpen(int unit) const;

    // Writes one record followed by CR LF.
    void writeLine(int unit, std::string_view record);
    // The same for a last message: a unit of Flushing::Lines writes it into
    // the room it keeps, even after its disk has filled. True when the record
    // reached the file whole (for other units: when no write has failed).
    bool writeLastLine(int unit, std::string_view record);
    // Writes text without a line end: the next record continues this line ("$").
    void writePartial(int unit, std::string_view text);
    // A progress line on standard output, flushed at once.
    void writeConsoleLine(std::string_view text);
    // True once a write to this unit, or the close of its last file, has failed
    // since the unit was last opened.
    bool writeFailed(int unit) const;

    // Everything of an input unit that has not been read, as one text.
    std::string remainingText(int unit);
    // The same as lines, for small files.
    std::vector<std::string> remainingLines(int unit);

    // From now on keeps every write and console line instead of making it,
    // in blocks taken from `blocks` (which must outlive the kept writes), or
    // in blocks of its own.
    void startRecording(KeptTextBlocks* blocks = nullptr);
    // Makes the kept writes and console lines on `target`, in their order,
    // and forgets them; their blocks go back to where they were taken from.
    void replayOnto(UnitTable& target);

private:
    enum class Kept { Partial, Console };
    struct KeptWrite {
        int unit;
        Kept kind;
        std::string_view text;  // in keptText_
    };
    void keep(int unit, Kept kind, std::string_view text);
    void writeConsole(std::string_view lines);
    // Has every log give back its space ahead; true when any did.
    bool giveBackLogsSpaceAhead();

    // An output unit writes through its block file, or through its log
    // (Flushing::Lines).
    struct Output {
        std::unique_ptr<BlockFile> file;
        std::unique_ptr<LineLog> log;
        RecordText records = RecordText::Utf8;
        bool failed = false;
    };
    // The record as the file holds it: UTF-8.
    static std::string_view inFileText(const Output& output, std::string_view text, std::string& converted);
    std::map<int, Output> outputs_;
    std::map<int, std::string> inputs_;  // the text not yet taken
    std::set<int> closedAfterFailure_;  // units whose last file failed a write or its close
    bool recording_ = false;
    std::unique_ptr<KeptTextBlocks> ownBlocks_;  // where no blocks were given
    KeptTextBlocks* keptBlocks_ = nullptr;
    std::vector<KeptWrite> kept_;
    // The texts of kept_, in blocks that never move; a text that does not
    // fit the rest of the last block goes on in a new one.
    std::vector<char*> keptText_;
    std::size_t lastBlockUsed_ = 0;
};

// The table of the calling thread: the library's one table of files, unless
// the thread writes through a table of its own (see UnitsOfThisThread).
UnitTable& units();

// While it lives, units() of the constructing thread is `table`.
class UnitsOfThisThread {
public:
    explicit UnitsOfThisThread(UnitTable& table);
    ~UnitsOfThisThread();
    UnitsOfThisThread(const UnitsOfThisThread&) = delete;
    UnitsOfThisThread& operator=(const UnitsOfThisThread&) = delete;

private:
    UnitTable* previous_;
};

// Splits a file's text into lines by the rule of TextLines.
std::vector<std::string> splitLines(std::string_view content);

}  // namespace halvo::io
