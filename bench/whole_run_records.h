#pragma once
// The seven node kinds of the golden case, each with a "%03d" in its name:
// saturated and superheated steam with and without a flow limiter, cold
// water, flashing water, circular, annular and plane jets, and nodes without
// a target.

namespace halvo::bench {

inline const char* const kWholeRunRecords[] = {
    "       S%03d     0.1013        325       16       5000     1    ST          7      285 BC_UNLIM          0      NO          0          0       0       1500",
    "       L%03d     0.1013        630       25      20000     3    ST          7      400  BC_LIM          0     YES      30000         30      SS       2000",
    "       P%03d     0.1013        273       20       8000     2    ST         10      500      BL          0      NO          0          0       0       1000",
    "       W%03d     0.1013        219       12       3000     0    WT         10       20      CR          0      NO          0          0       0        500",
    "       F%03d     0.1013        219       12       1000     0    WT          7      286 BC_UNLIM          0      NO          0          0       0        800",
    "       J%03d     0.1013        630       25      10000     0    ST          7      400  BC_LIM          0      NO          0         30       0        400",
    "       N%03d        0.2        325       16       5000     1    WT         10       80 BC_UNLIM          0      NO          0          0       0          0",
};

}  // namespace halvo::bench
