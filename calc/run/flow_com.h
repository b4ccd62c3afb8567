#pragma once
// Outflow stage record shared with the residual functions of the solvers.

namespace halvo::run {

struct FlowCom {
    int IUNIT = 0;  // message unit handed to the property routine and the jet models
    int IERRF = 0;  // code of a failed call inside a residual function
};

inline FlowCom FLOWCOM;

}  // namespace halvo::run
