#pragma once
// The table of case files and their unit numbers. It keeps its values between
// calls and is written only by a successful SETFILES.

#include <string>
#include <string_view>

#include "calc/run/fixed_text.h"
#include "calc/textio/unit_table.h"

namespace halvo::run {

struct FileCom {
    int IUINP = 0;      // input file (11)
    int IURES = 0;      // results file (12)
    int IULIS = 0;      // listing (13)
    int IUPLO = 0;      // jet profile file (14)
    int IUERR = 0;      // error file (15)
    int IUINI = 0;      // solver settings file (16)
    std::string FNDAT;  // the input path with its base upper-cased, for messages only
    std::string FNRES;
    std::string FNLIS;
    std::string FNPLO;
    std::string FNERR;
    std::string FNINI;  // Halvo.ini beside the host executable
};

inline thread_local FileCom FILECOM;

inline constexpr int kInputUnit = 11;
inline constexpr int kResultsUnit = 12;
inline constexpr int kListingUnit = 13;
inline constexpr int kProfileUnit = 14;
inline constexpr int kErrorUnit = 15;
inline constexpr int kSettingsUnit = 16;

// Copies `text`, turning the letters a to z into capitals; every other
// character, also any above code 127, is unchanged.
std::string UPCASE(std::string_view text);

// Derives the case file names from the input path (trailing blanks ignored).
// Returns 0, or 400 when the path is no case name; then FILECOM is unchanged.
int SETFILES(std::string_view path);

// Creates the case's error file FNERR on its unit, replacing an older one.
// An older file that cannot be opened for writing (read-only, or a link to a
// file that cannot be written) is removed and the file made anew, so that no
// older run's text stands under the case's name. False when no error file
// could be made.
bool createErrorFile(io::Flushing flushing);

}  // namespace halvo::run
