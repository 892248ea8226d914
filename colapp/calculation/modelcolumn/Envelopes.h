// The extremes over all cases, point by point. Of equal values the first case keeps the place.
#pragma once

#include "colapp/calculation/modelcolumn/ModelCaseList.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"

namespace colapp {

void StoreFirstOrderEnvelopes(const ModelCaseLists& lists, ZPLR_ModelErgebnisse& results);

// The design forces and eccentricities of the last pass, in place of those stored before.
void StoreSecondOrderEnvelopes(const ModelCaseLists& lists, ZPLR_ModelErgebnisse& results);

}  // namespace colapp
