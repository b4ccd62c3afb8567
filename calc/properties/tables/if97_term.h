#pragma once
// Row types of the IF97 coefficient tables.

namespace halvo::properties::if97 {

// One term n * x^i * y^j of a basic or backward equation.
struct If97Term {
    int i;
    int j;
    double n;
};

// One term n * tau^j of an ideal-gas part.
struct If97IdealTerm {
    int j;
    double n;
};

}  // namespace halvo::properties::if97
