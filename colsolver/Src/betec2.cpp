#include "colsolver/incl/CircleForces.h"

namespace colsolver {
namespace {

struct GaussPoint {
    double position;
    double weight;
};

// The positive half of the 16-point Gauss-Legendre rule.
constexpr GaussPoint kGaussPoints[] = {
    {0.0950125098376374, 0.1894506104550685}, {0.2816035507792589, 0.1826034150449236},
    {0.4580167776572274, 0.1691565193950025}, {0.6178762444026438, 0.1495959888165767},
    {0.7554044083550030, 0.1246289712555339}, {0.8656312023878318, 0.0951585116824928},
    {0.9445750230732326, 0.0622535239386479}, {0.9894009349916499, 0.0271524594117541}};

}  // namespace

// The closed form of this integral has separate branches for k below, at and above 2 and cancels near k = 2 and near
// uniform strain. Over the angle φ of the strip at R·cos φ the integrand is smooth, and one Gauss rule serves them all.
Resultant betec2(double radius, const Concrete& concrete, CircleStrain strain) {
    if (strain.At(radius) >= 0) return {};
    if (strain.curvature <= kUniformCurvature) return {kPi * Square(radius) * concrete.Stress(strain.centre), 0};

    const Arc compressed(strain.centre / (strain.curvature * radius));
    const double half = compressed.angle / 2;
    Resultant sum;
    for (const GaussPoint& point : kGaussPoints) {
        for (double side : {-1.0, 1.0}) {
            const double cosine = std::cos(half * (1 + side * point.position));
            const double area = 2 * Square(radius) * (1 - Square(cosine)) * half * point.weight;
            const double force = concrete.Stress(strain.At(radius * cosine)) * area;
            sum.n += force;
            sum.m -= force * radius * cosine;
        }
    }
    return sum;
}

}  // namespace colsolver
