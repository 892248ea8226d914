#include "colsolver/incl/CircleForces.h"

namespace colsolver {
namespace {

// ∫cosⁿφ·sin²φ dφ from 0 to the arc, for n = 0 … 3. The strip at the ordinate R·cos φ has the area 2R²·sin²φ dφ.
std::array<double, 4> StripIntegrals(const Arc& arc) {
    const double c = arc.cosine;
    const double s = arc.sine;
    return {(arc.angle - s * c) / 2, Cube(s) / 3, (arc.angle - s * c * (2 * c * c - 1)) / 8,
            Cube(s) * (c * c + 2.0 / 3) / 5};
}

}  // namespace

Resultant LinearTension(double radius, const Concrete& concrete, CircleStrain strain) {
    if (strain.curvature <= kUniformCurvature) {
        return {strain.centre > 0 ? kPi * Square(radius) * concrete.modulus * strain.centre : 0, 0};
    }
    // Elongated from the strip at R·cos φ = centre/curvature on to φ = π.
    const auto whole = StripIntegrals(Arc(-1));
    const auto compressed = StripIntegrals(Arc(strain.centre / (strain.curvature * radius)));
    const auto elongated = [&](int n) { return whole[n] - compressed[n]; };
    const double scale = 2 * Square(radius) * concrete.modulus;
    const double curved = strain.curvature * radius;
    return {scale * (strain.centre * elongated(0) - curved * elongated(1)),
            -scale * radius * (strain.centre * elongated(1) - curved * elongated(2))};
}

Resultant betkr(double radius, const Concrete& concrete, CircleStrain strain) {
    if (strain.At(radius) >= 0) return {};
    if (strain.curvature <= kUniformCurvature) return {kPi * Square(radius) * concrete.Stress(strain.centre), 0};

    // η = a + b·cos φ; the plateau reaches to η = 1 and the parabola 2η - η² on to η = 0.
    const double a = -strain.centre / kParabolaPeak;
    const double b = strain.curvature * radius / kParabolaPeak;
    const auto plateau = StripIntegrals(Arc((1 - a) / b));
    const auto compressed = StripIntegrals(Arc(-a / b));
    const std::array parabola = {a * (2 - a), 2 * b * (1 - a), -b * b};

    double force = plateau[0];
    double moment = plateau[1];
    for (int n = 0; n < 3; ++n) {
        force += parabola[n] * (compressed[n] - plateau[n]);
        moment += parabola[n] * (compressed[n + 1] - plateau[n + 1]);
    }
    const double scale = 2 * Square(radius) * concrete.strength;
    return {-scale * force, scale * radius * moment};
}

}  // namespace colsolver
