#pragma once
// Reading the numbers of the results file.

#include <QString>
#include <QStringView>
#include <string_view>
#include <vector>

namespace halvo::core {

// The numbers of a blank-separated text, one for each non-empty word: the
// word's leading number by the C rule (0 when it has none). A word in the
// Fortran form of a three-digit exponent without its letter ("0.123+100")
// reads with that exponent.
std::vector<double> readNumbers(QStringView text);

// One word as readNumbers reads it.
double resultNumber(QStringView word);
double resultNumber(std::string_view word);

// The section a trimmed results-file line opens: "TableThrust" 1,
// "TableImpact" 2, "PlotTran" 3, "PlotShape" 4, "PlotPres" 5, "PlotTemp" 6,
// "PlotWetn" 7, anything else 0.
int stateFromString(QStringView line);

}  // namespace halvo::core
