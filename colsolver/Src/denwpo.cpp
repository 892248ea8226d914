/*
 * Finds the strains of a polygonal section by scaling its strain plane until the moment equals the
 * one asked. The AxisSearch holds the state of the plane, so StrainsOf must read it after the last
 * trial. An axial force that is too large, a negligible moment and an exhausted capacity are dealt
 * with first, in that order, and need no root search.
 */
#include "colsolver/incl/AxisSearch.h"
#include "colsolver/incl/Stiffness.h"

namespace colsolver {
namespace {

constexpr double kMomentTolerance = 0.002;  // relative
constexpr double kOverloadTolerance = 0.01;

// A section whose bars lie off its centroid is straight not under no moment, but under theirs.
bool IsCentric(const Forces& load, const AxisSearch& search) {
    // Under compression, ten times as much moment is neglected as otherwise.
    const double negligible = load.n < 0 ? 0.01 : 0.001;
    return search.MomentAsked() < negligible;
}

PerPlane<double> StraightMoments(const AxisSearch& search) {
    return {search.StraightForces().my, search.StraightForces().mx};
}

PolygonStrains StrainsOf(const AxisSearch& search, StrainOutcome outcome, double carriedFraction) {
    const double angle = WrappedAngle(search.Frame().angle);
    return {.outcome = outcome,
            .carriedFraction = carriedFraction,
            .uniformStrain = search.UniformStrain(),
            .steelStrain = search.State().steelStrain,
            .edgeStrain = search.State().edgeStrain,
            .farEdgeStrain = search.State().farEdgeStrain,
            .curvature = search.State().curvature,
            .axisAngle = angle == -180 ? 180 : angle,
            .effectiveDepth = search.Frame().deepestBar,
            .straight = StraightMoments(search)};
}

}  // namespace

PolygonStrains denwpo(const Section& section, const SectionLaws& laws, double steelArea, const Forces& load,
                      CapacityMemo* capacities) {
    AxisSearch search(section, laws, steelArea, load, capacities);
    if (!search.CarriesAxialForce()) return {.outcome = StrainOutcome::AxialForceTooLarge, .carriedFraction = 0};
    if (IsCentric(load, search)) {
        // Without a moment the whole section has one strain; a stretched edge is reported as 0.
        return {.uniformStrain = search.UniformStrain(),
                .steelStrain = search.UniformStrain(),
                .edgeStrain = std::min(search.UniformStrain(), 0.0),
                .farEdgeStrain = search.UniformStrain()};
    }

    const double asked = search.MomentAsked();
    const auto capacity = search.Capacity(capacities);
    if (!capacity) return {.outcome = StrainOutcome::Failed};
    if (*capacity <= asked) {
        // With a capacity of 100, a moment of 100.5 still counts as found, with a carried fraction
        // of 0.995, while 102 is too large.
        const bool overloaded = asked > (1 + kOverloadTolerance) * *capacity;
        return StrainsOf(search, overloaded ? StrainOutcome::MomentTooLarge : StrainOutcome::Found, *capacity / asked);
    }

    const auto excessMoment = [&](double scale) { return search.MomentAt(scale).value_or(kTrialFailed) - asked; };
    const double least = search.LeastScale();
    const double slope = *capacity / (1 - least);
    // The first guess takes the moment as linear from zero at the least scale to the capacity at
    // 1: with a least scale of 0.2 and half the capacity asked, it is 0.6.
    RootGuess scale{least + asked / slope, slope};
    if (FindRoot(excessMoment, {least, 1, kMomentTolerance * asked, 1e-9}, scale) == RootOutcome::Failed) {
        return {.outcome = StrainOutcome::Failed};
    }
    return StrainsOf(search, StrainOutcome::Found, 1);
}

}  // namespace colsolver
