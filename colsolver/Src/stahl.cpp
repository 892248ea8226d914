#include "colsolver/incl/CircleForces.h"

namespace colsolver {

Resultant stahl(double radius, const Steel& steel, CircleStrain strain) {
    if (strain.curvature <= kUniformCurvature) return {steel.Stress(strain.centre), 0};

    // From the far fibre the strain is centre + amplitude·cos θ: yielding in tension up to the first arc, elastic up
    // to the second, yielding in compression beyond it.
    const double amplitude = strain.curvature * radius;
    const double yield = steel.YieldStrain();
    const Arc first((yield - strain.centre) / amplitude);
    const Arc second((-yield - strain.centre) / amplitude);

    const double angles = second.angle - first.angle;
    const double sines = second.sine - first.sine;
    const double squaredCosines = (angles + second.sine * second.cosine - first.sine * first.cosine) / 2;
    const double force = yield * (first.angle - (kPi - second.angle)) + strain.centre * angles + amplitude * sines;
    const double moment = yield * (first.sine + second.sine) + strain.centre * sines + amplitude * squaredCosines;
    return {steel.modulus * force / kPi, steel.modulus * radius * moment / kPi};
}

}  // namespace colsolver
