/*
 * Gathers what decides which loads can be entered, either from the options and supports of the
 * general method or from the ends of the model column.
 */
#include "colapp/dialogs/loads/LoadConditions.h"

namespace colapp {

LoadConditions LoadConditions::OfGeneralMethod(const ZPLR_BerechnungsOption& options, const ZPLR_Auflagers& supports) {
    return {.plane = options.plane, .imperfectionGiven = options.imperfection != 0, .supports = supports.nodes};
}

LoadConditions LoadConditions::OfModelColumn(const ZPLR_ModelGeometrie& column) {
    // The supports stay empty, so IsRigid is false for every node here.
    return {.modelColumn = true,
            .endMomentsMy = column.endsXZ->AdmitsEndMoments(),
            .endMomentsMx = column.endsYZ->AdmitsEndMoments()};
}

bool LoadConditions::IsRigid(int node, Auflager::Condition condition) const {
    return node >= 1 && node <= std::ssize(supports) &&
           supports[node - 1].restraints[condition].kind == RestraintKind::Rigid;
}

}  // namespace colapp
