#pragma once

#include <span>

#include "appframe/page/ZSymbol.h"
#include "colapp/model/loads/ZPLR_Last.h"

namespace colapp {

// Appends the load's row to a load picture in which node 1 lies at x and the segments have these lengths. The row
// begins at y; the result is where the next one begins. Values that are as good as 0 are left out, and so is a load on
// a node that the column does not have.
double DrawSymbol(const ZPLR_Last& load, appframe::ZGraphics& graphics, appframe::ZSymbol& symbol, double x, double y,
                  std::span<const double> lengths);

}  // namespace colapp
