#include "colsolver/incl/SectionForces.h"

namespace colsolver {
namespace {

// j[n] = ∫τⁿ/(1 + z·τ) dτ from 0 to 1, for z > -1. They obey j[n - 1] + z·j[n] = 1/n, which is stable upwards from
// the logarithm for large z and downwards from a series for small z (a law close to the parabola, a level edge).
std::array<double, 5> ReciprocalMoments(double z) {
    std::array<double, 5> j{};
    if (std::abs(z) > 0.05) {
        j[0] = std::log1p(z) / z;
        for (int n = 1; n < 5; ++n) j[n] = (1.0 / n - j[n - 1]) / z;
        return j;
    }
    for (int n = 14; n > 4; --n) j[4] = 1.0 / n - z * j[4];
    for (int n = 4; n > 0; --n) j[n - 1] = 1.0 / n - z * j[n];
    return j;
}

}  // namespace

std::optional<StressMoments> schbe3(double k, double start, double end) {
    const double denominator = 1 + (k - 2) * start;
    if (denominator <= 0 || 1 + (k - 2) * end <= 0) return std::nullopt;
    const double rise = end - start;
    const auto j = ReciprocalMoments((k - 2) * rise / denominator);

    // The numerator k·η - η² as a polynomial in τ.
    const double c0 = start * (k - start);
    const double c1 = rise * (k - 2 * start);
    const double c2 = -rise * rise;
    StressMoments moments{};
    for (int n = 0; n < 3; ++n) moments[n] = (c0 * j[n] + c1 * j[n + 1] + c2 * j[n + 2]) / denominator;
    return moments;
}

}  // namespace colsolver
