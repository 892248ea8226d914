#pragma once

#include <vector>

#include "colapp/model/options/ZPLR_BerechnungsOption.h"
#include "colapp/model/system/ZPLR_ModelGeometrie.h"
#include "slenderlib/ExchangeRecords.h"

namespace colapp {

// What is the same for every case and every pass of a model-column run.
struct ModelColumn {
    const ZPLRQuerschnitt& Section() const { return *geometry.section; }
    bool IsCircle() const { return Section().GetTyp() == SectionType::Kreis; }

    // The factor on fcd, which is smaller where the compression zone narrows towards its edge (EC2 4.2.1.3.3).
    double Alpha() const { return IsCircle() ? 0.80 : 0.85; }

    const ZPLR_ModelGeometrie& geometry;
    const ZPLR_BerechnungsOption& options;
    std::vector<double> heights;                   // of the points, from the head [m]
    std::vector<ModelPointForces> longTermForces;  // at the points, for creep
};

}  // namespace colapp
