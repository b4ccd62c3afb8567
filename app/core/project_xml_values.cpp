#include "app/core/project_xml_values.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include "app/core/c_locale_numbers.h"

namespace halvo::core::projectxml {

std::string realText(double value) { return formatC("%.17g", value); }

void appendReal(pugi::xml_node parent, const char* name, double value) {
    parent.append_child(name).text().set(realText(value).c_str());
}

namespace {

// True when the content of `field` is one text or none. A text that is the
// first content of its element is kept in the element itself; any other
// piece is a child of its own.
bool isOneText(pugi::xml_node field) {
    const pugi::xml_node child = field.first_child();
    if (!child) return true;
    const bool text = child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
    return text && *field.value() == '\0' && !child.next_sibling();
}

}  // namespace

pugi::xml_node FieldReader::element(pugi::xml_node parent, const char* name) {
    const pugi::xml_node found = parent.child(name);
    note(!found.next_sibling(name));
    return found;
}

std::string_view FieldReader::readOneText(pugi::xml_node field) {
    const bool one = isOneText(field);
    note(one);
    return one ? field.text().get() : "";
}

std::string_view FieldReader::readText(pugi::xml_node parent, const char* name) {
    return readOneText(element(parent, name));
}

bool FieldReader::readFlag(pugi::xml_node parent, const char* name) {
    const pugi::xml_node field = element(parent, name);
    const bool one = isOneText(field);
    note(one);
    return one && field.text().as_bool(false);
}

double FieldReader::readReal(pugi::xml_node parent, const char* name) {
    const pugi::xml_node field = element(parent, name);
    if (!field) return 0.0;
    const std::optional<double> value = wholeReal(readOneText(field));
    note(value.has_value());
    return value.value_or(0.0);
}

std::vector<double> FieldReader::readReals(pugi::xml_node parent, const char* name) {
    constexpr std::string_view kSeparators = " \t\r\n";
    const std::string_view text = readText(parent, name);
    std::vector<double> values;
    std::size_t begin = text.find_first_not_of(kSeparators);
    while (begin != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kSeparators, begin), text.size());
        const std::optional<double> value = wholeReal(text.substr(begin, end - begin));
        note(value.has_value());
        if (!value) return {};
        values.push_back(*value);
        begin = text.find_first_not_of(kSeparators, end);
    }
    return values;
}

int FieldReader::readInteger(pugi::xml_node parent, const char* name) {
    const pugi::xml_node field = element(parent, name);
    return static_cast<int>(integer(!field.empty(), readOneText(field), INT_MIN, INT_MAX));
}

int FieldReader::readIntegerAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute field = element.attribute(name);
    return static_cast<int>(integer(!field.empty(), field.value(), INT_MIN, INT_MAX));
}

unsigned FieldReader::readUnsignedAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute field = element.attribute(name);
    return static_cast<unsigned>(integer(!field.empty(), field.value(), 0, static_cast<long>(UINT_MAX)));
}

long FieldReader::integer(bool present, std::string_view text, long lowest, long highest) {
    if (!present) return 0;
    const std::optional<long> value = wholeInteger(text);
    const bool inRange = value && *value >= lowest && *value <= highest;
    note(inRange);
    return inRange ? *value : 0;
}

}  // namespace halvo::core::projectxml
