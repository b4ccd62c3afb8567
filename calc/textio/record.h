#pragma once
// One output record (line) built field by field, as a format list would:
//   Record().text(" Rupture#").I(n, 12)
// Tc moves the position to column c (1-based), so later fields may overwrite.
// The record carries no line end; the unit table adds CR LF when it writes it.

#include <cstdint>
#include <string>
#include <string_view>

namespace halvo::io {

class Record {
public:
    // A record builds in the memory of the last one its thread dropped, so
    // that records of the usual lengths allocate nothing.
    Record();
    ~Record();
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

    Record& text(std::string_view s);                 // a literal, or A: the item in its full length
    Record& A(std::string_view s, int width);
    Record& I(std::int64_t value, int width);
    Record& F(double value, int width, int decimals);
    Record& E(double value, int width, int decimals);
    Record& D(double value, int width, int decimals);
    Record& X(int blanks);
    Record& T(int column);

    const std::string& str() const;

private:
    Record& put(std::string_view field);
    // The `width` characters at the position, which moves past them; a
    // field writer fills them.
    char* field(int width);

    // Makes the record at least `end` characters long.
    void extendTo(std::size_t end) {
        if (end > line_.size()) addBlanks(end);
        if (end > size_) size_ = end;
    }
    void addBlanks(std::size_t end);

    // The record's size_ characters, then blanks up to the string's end:
    // a field past the end only moves size_. str() cuts the blanks off.
    mutable std::string line_;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
};

}  // namespace halvo::io
