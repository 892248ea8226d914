#include "colsolver/incl/PlaneAnalysis.h"

namespace colsolver {

std::optional<Element> stama(const Member& member) {
    Transfer transfers[kMaxDivisions];  // every entry that is read is written first
    for (int j = 0; const Field& field : member.fields) transfers[j++] = abma4(field);
    return stama(member, transfers);
}

std::optional<Element> stama(const Member& member, const Transfer* fieldTransfers) {
    Transfer transfer = fieldTransfers[0];
    for (int j = 1; j < member.fields.size(); ++j) transfer = matrm4(fieldTransfers[j], transfer);
    transfer[3][kLoadColumn] -= member.offsetMoment;

    // The transfer equations, reordered: the four end forces on the left, the end deformations and loads on the right.
    Matrix4 forces{};
    Transfer deformations{};
    for (int row = 0; row < 4; ++row) {
        forces[row] = {-transfer[row][2], transfer[row][3], 0, 0};
        deformations[row] = {transfer[row][0], transfer[row][1], 0, 0, transfer[row][kLoadColumn]};
    }
    forces[2][2] = -1;
    forces[3][3] = 1;
    deformations[0][2] = -1;
    deformations[1][3] = -1;
    const auto solution = gausj4(forces, deformations);
    if (!solution) return std::nullopt;

    Element element;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) element.stiffness[row][column] = -(*solution)[row][column];
        element.load[row] = -(*solution)[row][kLoadColumn];
    }
    return element;
}

}  // namespace colsolver
