#pragma once
// Record of the gas-dynamic functions.

namespace halvo::models {

struct AgggfCom {
    int IUNIT = 0;  // message unit of the gas-dynamic functions
};

inline AgggfCom AGGGFCOM;

}  // namespace halvo::models
