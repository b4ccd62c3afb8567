#include "calc/textio/record.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "calc/textio/field_format.h"

namespace halvo::io {
namespace {

thread_local std::string t_spareLine;

// Blanks added at once past the end: a line of the usual length takes one
// or two such runs.
constexpr std::size_t kBlankRun = 96;

}  // namespace

Record::Record() : line_(std::exchange(t_spareLine, std::string())) { line_.clear(); }

Record::~Record() {
    if (line_.capacity() > t_spareLine.capacity()) t_spareLine = std::move(line_);
}

const std::string& Record::str() const {
    line_.resize(size_);
    return line_;
}

// Blanks past the end of the string, at least up to `end`.
void Record::addBlanks(std::size_t end) { line_.resize(std::max(end, line_.size() + kBlankRun), ' '); }

Record& Record::put(std::string_view field) {
    extendTo(position_ + field.size());
    if (!field.empty()) std::memcpy(line_.data() + position_, field.data(), field.size());
    position_ += field.size();
    return *this;
}

char* Record::field(int width) {
    const std::size_t size = static_cast<std::size_t>(width > 0 ? width : 0);
    extendTo(position_ + size);
    char* const start = line_.data() + position_;
    position_ += size;
    return start;
}

Record& Record::text(std::string_view s) { return put(s); }
Record& Record::A(std::string_view s, int width) { return put(fieldA(s, width)); }
Record& Record::I(std::int64_t value, int width) {
    writeFieldI(field(width), value, width);
    return *this;
}
Record& Record::F(double value, int width, int decimals) {
    writeFieldF(field(width), value, width, decimals);
    return *this;
}
Record& Record::E(double value, int width, int decimals) {
    writeFieldE(field(width), value, width, decimals, 'E');
    return *this;
}
Record& Record::D(double value, int width, int decimals) {
    writeFieldE(field(width), value, width, decimals, 'D');
    return *this;
}

Record& Record::X(int blanks) {
    position_ += static_cast<std::size_t>(blanks > 0 ? blanks : 0);
    extendTo(position_);
    return *this;
}

Record& Record::T(int column) {
    position_ = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
    return *this;
}

}  // namespace halvo::io
