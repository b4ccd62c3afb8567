#include "calc/textio/record.h"

#include <utility>

#include "calc/textio/field_format.h"

namespace halvo::io {
namespace {

thread_local std::string t_spareLine;

}  // namespace

Record::Record() : line_(std::exchange(t_spareLine, std::string())) { line_.clear(); }

Record::~Record() {
    if (line_.capacity() > t_spareLine.capacity()) t_spareLine = std::move(line_);
}

Record& Record::put(std::string_view field) {
    if (position_ > line_.size()) line_.append(position_ - line_.size(), ' ');
    line_.replace(position_, std::min(field.size(), line_.size() - position_), field);
    position_ += field.size();
    return *this;
}

char* Record::field(int width) {
    const std::size_t size = static_cast<std::size_t>(width > 0 ? width : 0);
    if (position_ + size > line_.size()) line_.resize(position_ + size, ' ');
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
    if (position_ > line_.size()) line_.append(position_ - line_.size(), ' ');
    return *this;
}

Record& Record::T(int column) {
    position_ = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
    return *this;
}

}  // namespace halvo::io
