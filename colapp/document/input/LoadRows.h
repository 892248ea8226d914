#pragma once

#include "appframe/page/ZTableArea.h"
#include "colapp/model/loads/ZPLR_Last.h"

namespace colapp {

// Writes the load into the load table from this row on: name, nodes, a value a row, and the creep factor, in columns 2
// to 6. Returns the number of rows used; a load without a value to speak of still has the row of its name.
int WriteTableRows(const ZPLR_Last& load, appframe::ZTableArea& table, int firstRow, bool withCreepFactor);

}  // namespace colapp
