#pragma once
// Value forms of the project file: reals with 17 significant digits and
// curves as " %lf" lists, both in the C conventions; reading is by the C rule.

#include <string>

#include <pugixml.hpp>

namespace halvo::core::projectxml {

std::string realText(double value);

// Appends a child element `name` holding the real.
void appendReal(pugi::xml_node parent, const char* name, double value);

// The real of the text of child `name`; 0 when it is missing or has no number.
double childReal(pugi::xml_node parent, const char* name);

}  // namespace halvo::core::projectxml
