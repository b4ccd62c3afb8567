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

// Reads the elements and fields of the project file, and notes in valid()
// whether each one read was as the file's own form has it. A field that is
// missing reads as 0 ("", false) and keeps the reader valid; one that is
// present must be wholly a number of its kind (blanks around it allowed),
// else it reads as 0 and the reader is no longer valid.
// The text of a field element must be one piece: one split by a comment, a
// processing instruction, a CDATA section or an element makes the reader
// invalid, since pugixml would give its first piece alone ("3<!---->25" as 3).
// An element that the file holds once must be there once: a second one of
// its name makes the reader invalid, since which of them holds would be a
// guess and the next save would keep one.
class FieldReader {
public:
    // Child element `name` of `parent`; empty when it is missing.
    pugi::xml_node element(pugi::xml_node parent, const char* name);
    // The text of child `name`; "" when it is missing or empty.
    std::string_view readText(pugi::xml_node parent, const char* name);
    // The flag of child `name` by pugixml's rule: true when its text begins
    // with 1, t, T, y or Y ("true" as the program writes it); false when it
    // is missing.
    bool readFlag(pugi::xml_node parent, const char* name);
    // The real of the text of child `name`, in the decimal form realText writes.
    double readReal(pugi::xml_node parent, const char* name);
    // The reals of the text of child `name`, separated by blanks, tabs, CR or
    // LF, each in the decimal form realText writes; none when the child is
    // missing or its text empty.
    std::vector<double> readReals(pugi::xml_node parent, const char* name);
    // The signed decimal integer of the text of child `name`.
    int readInteger(pugi::xml_node parent, const char* name);
    // The signed, respectively unsigned, decimal integer of attribute `name`.
    int readIntegerAttribute(pugi::xml_node element, const char* name);
    unsigned readUnsignedAttribute(pugi::xml_node element, const char* name);

    // True while every element and field read so far was as the file's form has it.
    bool valid() const { return m_valid; }

private:
    // The text of `field`; "" for a missing field and for one split into pieces, which makes the reader invalid.
    std::string_view readOneText(pugi::xml_node field);
    long integer(bool present, std::string_view text, long lowest, long highest);
    void note(bool asItsForm) { m_valid = m_valid && asItsForm; }

    bool m_valid = true;
};

}  // namespace halvo::core::projectxml
