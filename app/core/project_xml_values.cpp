#include "app/core/project_xml_values.h"

#include "app/core/c_locale_numbers.h"

namespace halvo::core::projectxml {

std::string realText(double value) { return formatC("%.17g", value); }

void appendReal(pugi::xml_node parent, const char* name, double value) {
    parent.append_child(name).text().set(realText(value).c_str());
}

double childReal(pugi::xml_node parent, const char* name) {
    return leadingDouble(parent.child(name).text().get());
}

}  // namespace halvo::core::projectxml
