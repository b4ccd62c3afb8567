#pragma once
// Record of the gas-dynamic functions (defined with the other global records).

#include "calc/models/global_records.h"
