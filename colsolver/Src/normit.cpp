#include "colsolver/incl/FindRoot.h"
#include "colsolver/incl/Stiffness.h"

namespace colsolver {

CircleStrains normit(const Circle& circle, const SectionLaws& laws, double steelArea, double axialForce,
                     double curvature) {
    CircleStrains result;
    const auto excessTension = [&](double centre) {
        result.strain = {centre, curvature};
        const Resultant reached = betsta(circle, laws, result.strain).With(steelArea);
        result.moment = reached.m;
        return reached.n - axialForce;
    };

    // The centre strain lies between the limit of the edge and that of the far steel.
    const double least = curvature * circle.radius - laws.edgeLimit;
    const double most = laws.steelLimit - curvature * circle.ringRadius;
    const double tolerance = std::max(1e-4 * std::abs(axialForce), 0.001);
    const double atLeast = excessTension(least);
    if (atLeast > tolerance || excessTension(most) < -tolerance) {
        result.outcome = StrainOutcome::AxialForceTooLarge;
        result.moment = 0;
        return result;
    }

    // Half the uncracked axial stiffness serves as the first slope.
    const double slope = circle.Area() * laws.concrete.modulus / 2 + steelArea * laws.steel.modulus;
    RootGuess centre{std::clamp(least - atLeast / slope, least, std::max(least, most)), slope};
    if (FindRoot(excessTension, {least, most, tolerance, 1e-14}, centre) == RootOutcome::Failed) {
        result.outcome = StrainOutcome::Failed;
    }
    return result;
}

}  // namespace colsolver
