/*
 * Gives the distance between the resultants of compression and tension in a ring-reinforced
 * circle, integrating the steel stress over the stretched arc. There is no value unless the edge
 * is compressed, the far steel is stretched and there is steel.
 */
#include "colsolver/incl/CircleForces.h"

namespace colsolver {

std::optional<double> kreisz(const Circle& circle, const Steel& steel, double steelArea, CircleStrain strain,
                             Resultant load) {
    if (strain.Edge(circle) >= 0 || strain.FarSteel(circle) <= 0 || steelArea <= 0) return std::nullopt;

    // From the far fibre the ring yields up to the first arc and is in elastic tension up to the second.
    const double amplitude = strain.curvature * circle.ringRadius;
    const double yield = steel.YieldStrain();
    const Arc first((yield - strain.centre) / amplitude);
    const Arc second(-strain.centre / amplitude);

    const double angles = second.angle - first.angle;
    const double sines = second.sine - first.sine;
    const double squaredCosines = (angles + second.sine * second.cosine - first.sine * first.cosine) / 2;
    const double force = yield * first.angle + strain.centre * angles + amplitude * sines;
    const double moment = yield * first.sine + strain.centre * sines + amplitude * squaredCosines;
    if (force <= 0) return std::nullopt;

    const double tension = steelArea * steel.modulus * force / kPi;
    const double belowCentre = circle.ringRadius * moment / force;
    // An axial tension this large leaves no compression resultant, so the depth of the tension
    // resultant below the edge is returned. Otherwise equilibrium gives the arm: without axial
    // force it is moment over tension, 150 / 500 = 0.3.
    if (load.n >= tension) return circle.radius + belowCentre;
    return (load.n * belowCentre - load.m) / (load.n - tension);
}

}  // namespace colsolver
