#include <algorithm>

#include "colsolver/incl/PlaneAnalysis.h"

namespace colsolver {
namespace {

// c[k] = Σ eˢ/(2s + k)! over s, for e = N·length²/EI ≤ 0: cos ε, sin ε/ε and their successors.
std::array<double, 6> BeamColumnFunctions(double e) {
    constexpr std::array<double, 6> kWithoutAxialForce = {1.0, 1.0, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120};
    std::array<double, 6> c = kWithoutAxialForce;
    if (e < -1) {
        const double epsilon = std::sqrt(-e);
        c[0] = std::cos(epsilon);
        c[1] = std::sin(epsilon) / epsilon;
        for (int k = 2; k < 6; ++k) c[k] = (c[k - 2] - kWithoutAxialForce[k - 2]) / e;
        return c;
    }
    // The closed forms cancel for small forces, so the last two come from their series and the others from them.
    for (int k = 4; k < 6; ++k) {
        double term = c[k];
        for (int s = 1; s <= 8; ++s) {
            term *= e / ((2 * s + k - 1) * (2 * s + k));
            c[k] += term;
        }
    }
    for (int k = 3; k >= 0; --k) c[k] += e * c[k + 2];
    return c;
}

Transfer Uniform(const Field& field) {
    const double n = std::min(field.axialForce, 0.0);
    const double l = field.length;
    const double l2 = l * l;
    const double l3 = l2 * l;
    const double flexibility = 1 / field.stiffness;
    const auto [c1, c2, c3, c4, c5, c6] = BeamColumnFunctions(n * l2 * flexibility);

    const double q = field.lineLoadAtStart;
    const double rise = field.lineLoadAtEnd - q;
    const double psi = field.inclination;
    // The curvature that no moment explains, at the start and its rise along the field.
    const double kappa = field.imposedCurvature + field.preCurvature - field.preCurvatureRise / 2;
    const double kappaRise = field.preCurvatureRise;
    const double bulge = StartBulgeSlope(field);
    const double endBulge = EndBulgeSlope(field);
    const double deflection = l2 * l2 * (c5 * q + c6 * rise) * flexibility + (1 - c2) * l * psi +
                              l2 * (c3 * kappa + c4 * kappaRise) + l * c2 * bulge;
    const double slope = l3 * (c4 * q + c5 * rise) * flexibility + l * (c2 * kappa + c3 * kappaRise) + (1 - c1) * psi +
                         c1 * bulge - endBulge;
    const double force = -l * (q + rise / 2);
    const double moment =
        n * (c2 * l * psi - l2 * (c3 * kappa + c4 * kappaRise) - l * c2 * bulge) - l2 * (c3 * q + c4 * rise);

    return {{{1, l * c2, -l3 * c4 * flexibility, -l2 * c3 * flexibility, deflection},
             {0, c1, -l2 * c3 * flexibility, -l * c2 * flexibility, slope},
             {0, 0, 1, 0, force},
             {0, -n * l * c2, l * c2, c1, moment}}};
}

}  // namespace

Transfer abma4(const Field& field) {
    if (field.flexibilityTilt == 0) return Uniform(field);
    Field first = field;
    first.length = field.length / 2;
    first.flexibilityTilt = 0;
    Field second = first;
    first.stiffness = field.stiffness / (1 - kHalfTilt * field.flexibilityTilt);
    second.stiffness = field.stiffness / (1 + kHalfTilt * field.flexibilityTilt);
    first.lineLoadAtEnd = second.lineLoadAtStart = (field.lineLoadAtStart + field.lineLoadAtEnd) / 2;
    // Halfway the pre-deformation's bulge lies preCurvature·length²/8 off the field's chord, as the rise of its
    // curvature bends it the other way on either side of the middle; so the chord of each half leans by a quarter of
    // preCurvature·length. Within each half the bulge keeps the curvature of its part of the field.
    const double lean = field.preCurvature * field.length / 4;
    first.inclination += lean;
    second.inclination -= lean;
    first.preCurvatureRise = second.preCurvatureRise = field.preCurvatureRise / 2;
    first.preCurvature -= field.preCurvatureRise / 4;
    second.preCurvature += field.preCurvatureRise / 4;
    return matrm4(Uniform(second), Uniform(first));
}

}  // namespace colsolver
