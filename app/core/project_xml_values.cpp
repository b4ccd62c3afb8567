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

std::string_view NumberFieldReader::childText(pugi::xml_node parent, const char* name) {
    const pugi::xml_node field = parent.child(name);
    if (!isOneText(field)) {
        m_valid = false;
        return {};
    }
    return field.text().get();
}

double NumberFieldReader::childReal(pugi::xml_node parent, const char* name) {
    if (!parent.child(name)) return 0.0;
    const std::optional<double> value = wholeReal(childText(parent, name));
    m_valid = m_valid && value.has_value();
    return value.value_or(0.0);
}

std::vector<double> NumberFieldReader::childReals(pugi::xml_node parent, const char* name) {
    constexpr std::string_view kSeparators = " \t\r\n";
    const std::string_view text = childText(parent, name);
    std::vector<double> values;
    std::size_t begin = text.find_first_not_of(kSeparators);
    while (begin != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kSeparators, begin), text.size());
        const std::optional<double> value = wholeReal(text.substr(begin, end - begin));
        if (!value) {
            m_valid = false;
            return {};
        }
        values.push_back(*value);
        begin = text.find_first_not_of(kSeparators, end);
    }
    return values;
}

int NumberFieldReader::childInteger(pugi::xml_node parent, const char* name) {
    const bool present = !parent.child(name).empty();
    return static_cast<int>(integer(present, childText(parent, name), INT_MIN, INT_MAX));
}

int NumberFieldReader::attributeInteger(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute field = element.attribute(name);
    return static_cast<int>(integer(!field.empty(), field.value(), INT_MIN, INT_MAX));
}

unsigned NumberFieldReader::attributeUnsigned(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute field = element.attribute(name);
    return static_cast<unsigned>(integer(!field.empty(), field.value(), 0, static_cast<long>(UINT_MAX)));
}

long NumberFieldReader::integer(bool present, std::string_view text, long lowest, long highest) {
    if (!present) return 0;
    const std::optional<long> value = wholeInteger(text);
    const bool inRange = value && *value >= lowest && *value <= highest;
    m_valid = m_valid && inRange;
    return inRange ? *value : 0;
}

}  // namespace halvo::core::projectxml
