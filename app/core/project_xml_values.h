#pragma once
// Value forms of the project file: reals with 17 significant digits and
// curves as " %lf" lists, both in the C conventions. A number field is read
// only when it is wholly a number of its kind: a misspelt one fails the load
// instead of being read as another number.

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace halvo::core::projectxml {

std::string realText(double value);

// Appends a child element `name` holding the real.
void appendReal(pugi::xml_node parent, const char* name, double value);

// Reads the number fields of the project file. A field that is missing reads
// as 0; a field that is present must be wholly a number of its kind (blanks
// around it allowed), else it reads as 0 and the reader is no longer valid.
// The text of a field element must be one piece: one split by a comment, a
// processing instruction, a CDATA section or an element makes the reader
// invalid, since pugixml would give its first piece alone ("3<!---->25" as 3).
class NumberFieldReader {
public:
    // The text of child `name`; "" when it is missing or empty.
    std::string_view childText(pugi::xml_node parent, const char* name);
    // The real of the text of child `name`, in the decimal form realText writes.
    double childReal(pugi::xml_node parent, const char* name);
    // The reals of the text of child `name`, separated by blanks, tabs, CR or
    // LF, each in the decimal form realText writes; none when the child is
    // missing or its text empty.
    std::vector<double> childReals(pugi::xml_node parent, const char* name);
    // The signed decimal integer of the text of child `name`.
    int childInteger(pugi::xml_node parent, const char* name);
    // The signed, respectively unsigned, decimal integer of attribute `name`.
    int attributeInteger(pugi::xml_node element, const char* name);
    unsigned attributeUnsigned(pugi::xml_node element, const char* name);

    // True while every field read so far was missing or wholly a number.
    bool valid() const { return m_valid; }

private:
    long integer(bool present, std::string_view text, long lowest, long highest);

    bool m_valid = true;
};

}  // namespace halvo::core::projectxml
