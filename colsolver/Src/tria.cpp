/*
 * Factors a symmetric band matrix in place as LDLᵀ, row[b] lying b places right of the diagonal;
 * true only if every pivot was positive.
 */
#include "colsolver/incl/PlaneAnalysis.h"

namespace colsolver {

bool tria(BandMatrix& matrix) {
    bool positive = true;
    for (int i = 0; i < matrix.size; ++i) {
        auto& row = matrix.rows[i];
        positive &= row[0] > 0;
        if (row[0] == 0) continue;
        for (int b = 1; b < BandMatrix::kBandwidth && i + b < matrix.size; ++b) {
            const double factor = row[b] / row[0];
            for (int c = b; c < BandMatrix::kBandwidth; ++c) matrix.rows[i + b][c - b] -= factor * row[c];
            // Stored last, because the loop above needs the unscaled row[b].
            row[b] = factor;
        }
    }
    return positive;
}

}  // namespace colsolver
