#pragma once

#include <vector>

#include "colapp/model/options/ZPLR_BerechnungsOption.h"
#include "colapp/model/system/ZPLR_Auflagers.h"
#include "colapp/model/system/ZPLR_ModelGeometrie.h"

namespace colapp {

// What the system and the options of a document mean for the loads that can be entered.
struct LoadConditions {
    static LoadConditions OfGeneralMethod(const ZPLR_BerechnungsOption& options, const ZPLR_Auflagers& supports);
    static LoadConditions OfModelColumn(const ZPLR_ModelGeometrie& column);

    bool modelColumn = false;
    BendingPlane plane = BendingPlane::Skew;
    bool imperfectionGiven = false;
    bool endMomentsMy = false;  // the ends of the model column let these be given
    bool endMomentsMx = false;
    std::vector<Auflager> supports;  // of the general method

    int GetNodeCount() const { return modelColumn ? 2 : static_cast<int>(supports.size()); }
    // Whether loads act in this plane, XZ or YZ.
    bool Covers(BendingPlane loaded) const { return plane == BendingPlane::Skew || plane == loaded; }
    // Nodes count from 1; one that does not exist is not rigid.
    bool IsRigid(int node, Auflager::Condition condition) const;
};

}  // namespace colapp
