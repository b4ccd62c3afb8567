#pragma once
// The enumerated input values of a node and their fixed texts, shared by the
// plain-text input format and the project file.

#include <QString>
#include <cstdint>

namespace halvo::core {

enum class EnPhases : std::int32_t { Undefined = 0, Steam = 1, Water = 2 };
enum class EnRuptureType : std::int32_t { Undefined = 0, BC_UNLIM = 1, BC_LIM = 2, BL = 3, CR = 4 };
enum class YesNoType : std::int32_t { No = 0, Yes = 1, Undefined = 2 };
enum class JetBleedType : std::int32_t { Undefined = 0, BS = 1, SS = 2 };
enum class NodeState : std::int32_t { NotChecked = 0, Checked = 1 };

// Writing: the fixed text of a value, "0" for an undefined one.
QString phase2String(EnPhases phase);
QString ruptureType2String(EnRuptureType type);
QString flowLimiter2String(YesNoType limiter);
QString bleedLimiter2String(JetBleedType bleed);

// Reading: the text without quotes, blanks and tabs at both ends, compared
// without regard to case; an unknown text gives the undefined value.
EnPhases string2Phase(const QString& text);
EnRuptureType string2RuptureType(const QString& text);
YesNoType string2FlowLimiter(const QString& text);
JetBleedType string2BleedLimiter(const QString& text);

// `text` without single quotes, double quotes, blanks and tabs at both ends.
QString trimSymbols(const QString& text);

}  // namespace halvo::core
