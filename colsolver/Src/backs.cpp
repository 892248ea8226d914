/*
 * Solves a band system in place from its decomposed matrix, forward and then backward, turning the
 * right-hand side into the solution.
 */
#include "colsolver/incl/PlaneAnalysis.h"

namespace colsolver {

void backs(const BandMatrix& decomposed, BandMatrix::Vector& values) {
    const auto inBand = [&](int row, int b) { return b < BandMatrix::kBandwidth && row + b < decomposed.size; };
    for (int i = 0; i < decomposed.size; ++i) {
        // The rows below need values[i] before its pivot divides it, so this loop comes first.
        for (int b = 1; inBand(i, b); ++b) values[i + b] -= decomposed.rows[i][b] * values[i];
        if (decomposed.rows[i][0] != 0) values[i] /= decomposed.rows[i][0];
    }
    for (int i = decomposed.size - 2; i >= 0; --i) {
        for (int b = 1; inBand(i, b); ++b) values[i] -= decomposed.rows[i][b] * values[i + b];
    }
}

}  // namespace colsolver
