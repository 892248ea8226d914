/*
 * Finds the strains of a circular section under an axial force and a moment by searching for the
 * curvature that gives the moment. For each trial, normit balances the axial force, and the last
 * plane it balanced is kept as the result. The curvature is bounded by the plane that has edge and
 * steel both at their strain limits.
 */
#include "colsolver/incl/FindRoot.h"
#include "colsolver/incl/Stiffness.h"

namespace colsolver {

CircleStrains dehnnw(const Circle& circle, const SectionLaws& laws, double steelArea, Resultant load) {
    const double tolerance = std::max(0.001 * load.m, 0.001);
    CircleStrains carried = normit(circle, laws, steelArea, load.n, 0);
    if (carried.outcome != StrainOutcome::Found || load.m <= tolerance) return carried;

    // A curvature that cannot carry the axial force has no moment; it only lowers the upper bound.
    bool momentWasPassed = false;
    const auto excessMoment = [&](double curvature) {
        const CircleStrains trial = normit(circle, laws, steelArea, load.n, curvature);
        if (trial.outcome == StrainOutcome::Failed) return kTrialFailed;
        if (trial.outcome == StrainOutcome::AxialForceTooLarge) return kBeyondRoot;
        carried = trial;
        momentWasPassed |= trial.moment > load.m;
        return trial.moment - load.m;
    };

    const double largest = CircleStrain::Through(circle, -laws.edgeLimit, laws.steelLimit).curvature;
    const double stiffness =
        laws.concrete.modulus * circle.Inertia() + laws.steel.modulus * steelArea * Square(circle.ringRadius) / 2;
    RootGuess curvature{std::min(load.m / stiffness, largest / 4), stiffness};
    const RootOutcome outcome = FindRoot(excessMoment, {0, largest, tolerance, 1e-7 * largest}, curvature);
    if (outcome == RootOutcome::Failed) carried.outcome = StrainOutcome::Failed;
    // A bracket that closes with no trial above the load's moment means the section cannot carry
    // it; otherwise the last balanced plane stands.
    if (outcome == RootOutcome::BracketClosed && !momentWasPassed) carried.outcome = StrainOutcome::MomentTooLarge;
    return carried;
}

}  // namespace colsolver
