// What the user reads after a failed calculation.
#pragma once

#include <string>

#include "colapp/calculation/RunOutcome.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "slenderlib/ExchangeRecords.h"

namespace colapp {

// "Kombination 3, Variante 2", or without the variant when the combination has a single one.
std::string RunName(RunId run);

// The codes 6 to 9 name the run, if there is one.
std::string KernelErrorMessage(colsolver::KernelError error, RunId run);

std::string TooManyLoadsMessage(RunId run);

// For a status of slenderlib or biaxdesign with an error number.
std::string DesignStatusMessage(const DesignStatusRecord& status);

}  // namespace colapp
