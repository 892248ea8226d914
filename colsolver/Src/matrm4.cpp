/*
 * Chains two transfers, applying first and then second: the load column of first is transformed by
 * second, whose own load column is added once.
 */
#include "colsolver/incl/PlaneAnalysis.h"

namespace colsolver {

Transfer matrm4(const Transfer& second, const Transfer& first) {
    Transfer product{};
    for (int row = 0; row < 4; ++row) {
        product[row][kLoadColumn] = second[row][kLoadColumn];
        for (int k = 0; k < 4; ++k) {
            for (int column = 0; column <= kLoadColumn; ++column) {
                product[row][column] += second[row][k] * first[k][column];
            }
        }
    }
    return product;
}

}  // namespace colsolver
