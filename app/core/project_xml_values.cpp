#include "app/core/project_xml_values.h"

#include <climits>
#include <optional>

#include "app/core/c_locale_numbers.h"

namespace halvo::core::projectxml {

std::string realText(double value) { return formatC("%.17g", value); }

void appendReal(pugi::xml_node parent, const char* name, double value) {
    parent.append_child(name).text().set(realText(value).c_str());
}

double NumberFieldReader::childReal(pugi::xml_node parent, const char* name) {
    const pugi::xml_node field = parent.child(name);
    if (!field) return 0.0;
    const std::optional<double> value = wholeReal(field.text().get());
    m_valid = m_valid && value.has_value();
    return value.value_or(0.0);
}

int NumberFieldReader::childInteger(pugi::xml_node parent, const char* name) {
    const pugi::xml_node field = parent.child(name);
    return static_cast<int>(integer(!field.empty(), field.text().get(), INT_MIN, INT_MAX));
}

int NumberFieldReader::attributeInteger(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute field = element.attribute(name);
    return static_cast<int>(integer(!field.empty(), field.value(), INT_MIN, INT_MAX));
}

unsigned NumberFieldReader::attributeUnsigned(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute field = element.attribute(name);
    return static_cast<unsigned>(integer(!field.empty(), field.value(), 0, static_cast<long>(UINT_MAX)));
}

long NumberFieldReader::integer(bool present, const char* text, long lowest, long highest) {
    if (!present) return 0;
    const std::optional<long> value = wholeInteger(text);
    const bool inRange = value && *value >= lowest && *value <= highest;
    m_valid = m_valid && inRange;
    return inRange ? *value : 0;
}

}  // namespace halvo::core::projectxml
