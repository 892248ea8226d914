/*
 * Solves four linear equations for several right-hand sides at once by Gauss-Jordan elimination
 * with row exchanges, working on its own copies of both matrices.
 */
#include <utility>

#include "colsolver/incl/PlaneAnalysis.h"

namespace colsolver {

std::optional<Transfer> gausj4(Matrix4 a, Transfer b) {
    for (int k = 0; k < 4; ++k) {
        int pivotRow = k;
        for (int row = k + 1; row < 4; ++row) {
            if (std::abs(a[row][k]) > std::abs(a[pivotRow][k])) pivotRow = row;
        }
        const double pivot = a[pivotRow][k];
        // The pivot is the largest entry left in its column, so zero means a singular matrix.
        if (pivot == 0) return std::nullopt;
        std::swap(a[k], a[pivotRow]);
        std::swap(b[k], b[pivotRow]);
        for (double& entry : a[k]) entry /= pivot;
        for (double& entry : b[k]) entry /= pivot;

        for (int row = 0; row < 4; ++row) {
            if (row == k) continue;
            const double factor = a[row][k];
            // The pivot row is already zero left of column k, so those columns need no update.
            for (int column = k; column < 4; ++column) a[row][column] -= factor * a[k][column];
            for (int column = 0; column <= kLoadColumn; ++column) b[row][column] -= factor * b[k][column];
        }
    }
    return b;
}

}  // namespace colsolver
