#include "calc/textio/unit_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "calc/textio/block_file.h"
#include "calc/textio/kept_text_blocks.h"
#include "calc/textio/latin1.h"
#include "calc/textio/line_log.h"
#include "calc/textio/text_lines.h"

namespace halvo::io {
namespace {

// True when nothing, or a regular file, stands at `path`.
bool noOtherFileAt(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

bool isRegularFile(int descriptor) {
    struct stat info {};
    return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

// Opens `path` without ever blocking (the check above may race with a FIFO
// put there meanwhile) and keeps the descriptor only for a regular file.
int openRegular(const std::string& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return -1;
    if (!isRegularFile(descriptor)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// The whole content of an open file, read straight into one text; false on
// a read error.
bool readAll(int descriptor, std::string& content) {
    struct stat info {};
    std::size_t size = ::fstat(descriptor, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    content.resize(size + 1);  // one more byte tells a file that grew meanwhile
    std::size_t filled = 0;
    while (true) {
        if (filled == content.size()) content.resize(2 * content.size());
        const ssize_t count = ::read(descriptor, content.data() + filled, content.size() - filled);
        if (count < 0) return false;
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    content.resize(filled);
    return true;
}

// Truncates the file unless it is empty already: a new file is not truncated,
// since on some file systems (ext4) a truncated file that is written anew
// has its data written out to disk when it is closed, at the cost of the
// caller's time.
bool emptied(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) == 0 && info.st_size == 0) return true;
    return ::ftruncate(descriptor, 0) == 0;
}

thread_local UnitTable* t_threadTable = nullptr;

}  // namespace

UnitTable::UnitTable() = default;

UnitTable::~UnitTable() { closeAll(); }

UnitTable& units() {
    static UnitTable files;
    return t_threadTable != nullptr ? *t_threadTable : files;
}

UnitsOfThisThread::UnitsOfThisThread(UnitTable& table) : previous_(std::exchange(t_threadTable, &table)) {}

UnitsOfThisThread::~UnitsOfThisThread() { t_threadTable = previous_; }

std::vector<std::string> splitLines(std::string_view content) {
    std::vector<std::string> lines;
    for (TextLines text{std::string(content)}; !text.atEnd(); text.next()) lines.emplace_back(text.line());
    return lines;
}

bool UnitTable::openForReading(int unit, const std::string& path) {
    close(unit);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const int descriptor = openRegular(path, O_RDONLY);
    if (descriptor < 0) return false;
    std::string content;
    const bool read = readAll(descriptor, content);
    ::close(descriptor);
    if (!read) return false;
    inputs_.insert_or_assign(unit, std::move(content));
    return true;
}

bool UnitTable::openForWriting(int unit, const std::string& path, RecordText records, Flushing flushing) {
    close(unit);
    closedAfterFailure_.erase(unit);
    if (!noOtherFileAt(path)) return false;
    const int descriptor = openRegular(path, O_WRONLY | O_CREAT);
    if (descriptor < 0) return false;
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (!emptied(descriptor) || flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return false;
    }
    Output output;
    output.records = records;
    if (flushing == Flushing::Lines) output.log = std::make_unique<LineLog>(descriptor);
    else output.file = std::make_unique<BlockFile>(descriptor, [this] { return giveBackLogsSpaceAhead(); });
    outputs_[unit] = std::move(output);
    return true;
}

bool UnitTable::giveBackLogsSpaceAhead() {
    bool given = false;
    for (auto& [unit, output] : outputs_)
        if (output.log && output.log->giveBackSpaceAhead()) given = true;
    return given;
}

void UnitTable::close(int unit) {
    if (auto it = outputs_.find(unit); it != outputs_.end()) {
        Output& output = it->second;
        if (output.log ? !output.log->close() || output.log->failed() : !output.file->close()) output.failed = true;
        const bool failed = output.failed;
        outputs_.erase(it);
        if (failed) closedAfterFailure_.insert(unit);
        else closedAfterFailure_.erase(unit);
    }
    inputs_.erase(unit);
}

void UnitTable::closeAll() {
    while (!outputs_.empty()) close(outputs_.begin()->first);
    inputs_.clear();
}

bool UnitTable::isOpen(int unit) const { return outputs_.count(unit) != 0 || inputs_.count(unit) != 0; }

void UnitTable::writePartial(int unit, std::string_view text) {
    if (recording_) return keep(unit, Kept::Partial, text);
    const auto it = outputs_.find(unit);
    if (it == outputs_.end() || text.empty()) return;
    Output& output = it->second;
    std::string converted;
    text = inFileText(output, text, converted);
    if (output.log) output.log->write(text);
    else output.file->write(text);
}

std::string_view UnitTable::inFileText(const Output& output, std::string_view text, std::string& converted) {
    if (output.records != RecordText::Latin1 || isAscii(text)) return text;
    converted = latin1ToUtf8(text);
    return converted;
}

void UnitTable::writeLine(int unit, std::string_view record) {
    writePartial(unit, record);
    writePartial(unit, "\r\n");
}

bool UnitTable::writeLastLine(int unit, std::string_view record) {
    const auto it = outputs_.find(unit);
    if (recording_ || it == outputs_.end() || !it->second.log) {
        writeLine(unit, record);
        return !writeFailed(unit);
    }
    std::string converted;
    std::string line(inFileText(it->second, record, converted));
    line += "\r\n";
    return it->second.log->writeLast(line);
}

void UnitTable::writeConsoleLine(std::string_view text) {
    if (recording_) {
        keep(0, Kept::Console, text);
        return keep(0, Kept::Console, "\n");
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Kept console lines, each with its line feed, flushed at once.
void UnitTable::writeConsole(std::string_view lines) {
    if (recording_) return keep(0, Kept::Console, lines);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    std::fflush(stdout);
}

void UnitTable::startRecording(KeptTextBlocks* blocks) {
    recording_ = true;
    if (blocks == nullptr) {
        if (!ownBlocks_) ownBlocks_ = std::make_unique<KeptTextBlocks>();
        blocks = ownBlocks_.get();
    }
    keptBlocks_ = blocks;
}

void UnitTable::keep(int unit, Kept kind, std::string_view text) {
    while (!text.empty()) {
        if (keptText_.empty() || lastBlockUsed_ == KeptTextBlocks::kBlockSize) {
            keptText_.push_back(keptBlocks_->take());
            lastBlockUsed_ = 0;
        }
        char* const at = keptText_.back() + lastBlockUsed_;
        const std::size_t count = std::min(text.size(), KeptTextBlocks::kBlockSize - lastBlockUsed_);
        std::memcpy(at, text.data(), count);
        lastBlockUsed_ += count;
        text.remove_prefix(count);
        // A write that goes on where the last one to its unit ended joins it.
        if (!kept_.empty()) {
            KeptWrite& last = kept_.back();
            if (last.unit == unit && last.kind == kind && last.text.data() + last.text.size() == at) {
                last.text = std::string_view(last.text.data(), last.text.size() + count);
                continue;
            }
        }
        kept_.push_back({unit, kind, std::string_view(at, count)});
    }
}

void UnitTable::replayOnto(UnitTable& target) {
    for (const KeptWrite& write : kept_) {
        if (write.kind == Kept::Console) target.writeConsole(write.text);
        else target.writePartial(write.unit, write.text);
    }
    kept_.clear();
    if (!keptText_.empty()) keptBlocks_->giveBack(keptText_);
    lastBlockUsed_ = 0;
}

bool UnitTable::writeFailed(int unit) const {
    const auto it = outputs_.find(unit);
    if (it != outputs_.end()) {
        const Output& output = it->second;
        return output.failed || (output.log ? output.log->failed() : output.file->failed());
    }
    return closedAfterFailure_.count(unit) != 0;
}

std::string UnitTable::remainingText(int unit) {
    const auto it = inputs_.find(unit);
    if (it == inputs_.end()) return {};
    return std::exchange(it->second, std::string());
}

std::vector<std::string> UnitTable::remainingLines(int unit) { return splitLines(remainingText(unit)); }

}  // namespace halvo::io
