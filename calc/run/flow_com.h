#pragma once
// Outflow stage record shared with the residual functions of the solvers
// (defined with the other global records of the models).

#include "calc/models/global_records.h"

namespace halvo::run {

using models::FlowCom;
using models::FLOWCOM;

}  // namespace halvo::run
