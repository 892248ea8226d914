// The bending stiffness of a reinforced section under its internal forces.
#pragma once

#include <algorithm>
#include <optional>

#include "colsolver/incl/CircleForces.h"
#include "colsolver/incl/arbr18.h"

namespace colsolver {

struct CapacityMemo;

struct StiffnessTask {
    const Section& section;
    SectionLaws laws;
    double tensileStrength = 0;  // 0: always cracked, and no tension stiffening
    Forces load;
    double ratio = 0;
    // Rectangles and polygons: the bars yield at fyk/γs, as they do in the design; a circle's ring yields under axial
    // compression.
    bool steelYields = true;
    PerPlane<bool> doubled{};  // rectangles and polygons: stiffens a plane that was unstable
    // Rectangles and polygons: the capacity of the section under the load, when it was found for the same inputs, and
    // that of its uncracked state.
    CapacityMemo* capacities = nullptr;
    CapacityMemo* uncrackedCapacities = nullptr;
};

enum class StiffnessStatus { Found, AtCapacity, Failed };

struct SectionStiffness {
    StiffnessStatus status = StiffnessStatus::Found;
    PerPlane<double> stiffness;        // secant value [kNm²]
    PerPlane<double> curvatureOffset;  // the curvature that moment / stiffness does not explain
    double steelStrain = 0;            // of the tension edge when uncracked
    double concreteStrain = 0;
    double axisAngle = 0;
};

SectionStiffness steirp(const StiffnessTask& task);
SectionStiffness steikr(const StiffnessTask& task);

// A point's section under the laws of the stiffness pass.
inline StiffnessTask PointStiffnessTask(const ColumnKernelBlock& block, const Section& section, const SectionLaws& laws,
                                        const Forces& load, double ratio) {
    return {
        .section = section, .laws = laws, .tensileStrength = block.fctm * kMegapascal, .load = load, .ratio = ratio};
}

inline SectionStiffness StiffnessOf(const StiffnessTask& task) {
    return task.section.kind == SectionKind::Circle ? steikr(task) : steirp(task);
}

// The forces halfway along the sub-segment that begins at second-order point `point`: the mean axial force of its ends
// and the moment along it in the last analysis.
inline Forces MiddleOf(const ColumnKernelBlock& block, const WorkArea& work, const SubSegment& subSegment, int point) {
    const int p = work.pointCount + point;
    return {.n = (block.resN[p] + block.resN[p + 1]) / 2.0,
            .mx = subSegment.moment[Plane::Y].At(0.5),
            .my = subSegment.moment[Plane::X].At(0.5)};
}

// Where the moment along a sub-segment rises between its ends beyond both, the section halfway carries more than
// either end, and is found itself. So it is where the moment halfway bulges above the chord of the end moments: with a
// flexibility that grows faster than the moment near the section's capacity, the ends alone then take the sub-segment
// too stiff.
struct MiddleSection {
    bool peak = false;     // the moment halfway lies above both end moments
    bool atStart = false;  // the start carries the larger of the end moments
    double weight = 0;     // of a peak: from 0 as it appears to 1 once it lies kFullPeak above that moment
    double bulge = 0;      // from 0 where the moment halfway lies kBulgeStart above the chord to 1 at kFullBulge
};

// A peak counts fully once the moment halfway lies this share above the larger end moment.
inline constexpr double kFullPeak = 0.02;
// A bulge counts from this share above the mean of the end moments, and fully from the next.
inline constexpr double kBulgeStart = 0.01;
inline constexpr double kFullBulge = 0.02;

// How many times faster than the moment a sub-segment's flexibility grows between its ends: the share by which the
// flexibility at the end with the larger moment exceeds the other's, over the share by which that moment does, from 1
// to kLargestSoftening. Near a section's capacity a bulge of the moment is a bulge of the flexibility that many times
// over. A flexibility that falls towards the larger moment gives 1. Where the end moments hardly differ, their ratio
// is mostly the rounding of both, and counts no more than kLargestSoftening times.
inline constexpr double kLargestSoftening = 20;
// End moments closer than this share count as the same; so does a moment beyond a sub-segment's end (BesidePeak).
inline constexpr double kSameMoment = 1e-3;
inline double Softening(double startMoment, double endMoment, double startFlexibility, double endFlexibility) {
    const bool startLarger = startMoment > endMoment;
    const double moments = std::abs(endMoment - startMoment) / (startMoment + endMoment);
    // Which end carries more is then the rounding's: a peak between them weighs the middle by its own term.
    if (!(std::abs(endMoment - startMoment) >= kSameMoment * std::max(startMoment, endMoment))) return 1;
    const double flexibilities = (startLarger ? startFlexibility - endFlexibility : endFlexibility - startFlexibility) /
                                 (startFlexibility + endFlexibility);
    if (!(flexibilities > moments)) return 1;
    return flexibilities < kLargestSoftening * moments ? flexibilities / moments : kLargestSoftening;
}

// Whether a sub-segment lies beside a peak of the column's moment, from the resultant moments at its end with the
// larger moment (`larger`) and along the sub-segment beyond that end, halfway and at its far end: the moment there
// rises no further than kSameMoment, or it peaks halfway along. Nothing beyond, where the column ends.
inline bool BesidePeak(double larger, double beyondMiddle, double beyondEnd) {
    return beyondEnd < (1 + kSameMoment) * larger || beyondMiddle > std::max(larger, beyondEnd);
}

// From the resultant moments at the ends and halfway; nothing where the moment neither peaks nor bulges. The bulge
// counts `softening` times over (see Softening).
inline std::optional<MiddleSection> MiddleToFind(double start, double middle, double end, double softening = 1) {
    const double larger = std::max(start, end);
    const double chord = (start + end) / 2;
    MiddleSection found{.peak = middle > larger, .atStart = start > end};
    if (found.peak) found.weight = std::min((middle / larger - 1) / kFullPeak, 1.0);
    if (chord > 0) {
        const double bulge = softening * (middle / chord - 1);
        found.bulge = std::clamp((bulge - kBulgeStart) / (kFullBulge - kBulgeStart), 0.0, 1.0);
    }
    if (!found.peak && !(found.bulge > 0)) return std::nullopt;
    return found;
}

// A sub-segment's curvature offset in a plane, or its flexibility before the floor below, from those of its sections:
// the mean of its ends', and with a full peak or bulge Simpson's rule over the ends and the middle. As a peak appears,
// the middle adds only what it has beyond the end with the larger moment, and a share of the rest of Simpson's rule
// that grows with the weight; a bulge moves that value on towards Simpson's rule as it grows. So the value runs on from
// the ends' mean where a peak or a bulge appears.
inline double SubSegmentValue(double start, double middle, double end, const std::optional<MiddleSection>& found) {
    const double mean = (start + end) / 2;
    if (!found) return mean;
    const double larger = found->atStart ? start : end;
    // A term without weight is left out, so that an infinite middle does not turn it into NaN.
    const double bulge = found->bulge > 0 ? found->bulge * (middle - mean) : 0;
    const double peak =
        found->peak && found->bulge < 1 ? (1 - found->bulge) * (middle - larger + found->weight * (larger - mean)) : 0;
    return mean + 2.0 / 3.0 * (bulge + peak);
}

// The share of Simpson's rule in SubSegmentValue: the bulge, and of the rest the peak's weight.
inline double SimpsonShare(const MiddleSection& found) {
    return found.bulge + (1 - found.bulge) * (found.peak ? found.weight : 0.0);
}

// A sub-segment's flexibility in a plane. It is never below the mean of its ends': in skew bending the moment can
// peak in the resultant while a plane's own moment does not, and a section halfway can be stiffer in that plane.
inline double SubSegmentFlexibility(double start, double middle, double end,
                                    const std::optional<MiddleSection>& found) {
    return std::max((start + end) / 2, SubSegmentValue(start, middle, end, found));
}

// The values of a sub-segment's start, middle and end.
struct AlongSubSegment {
    double start = 0;
    double middle = 0;
    double end = 0;
};

// A sub-segment's flexibility where the middle counts, in a plane whose moment keeps its sign along it. Its field
// curves by moment × flexibility, so that its curvature integrates to that of its sections only where each section
// counts with its moment: Simpson's rule over moment × flexibility, over that of the moment. With the middle's weight,
// `flexibility` moves on by what that rule gives beyond Simpson's rule of the flexibilities alone; never below it.
inline double WeightedByMoments(double flexibility, const AlongSubSegment& flexibilities,
                                const AlongSubSegment& moments, double weight) {
    const double total = moments.start + 4 * moments.middle + moments.end;
    if (!(weight > 0) || !(total > 0)) return flexibility;
    const double weighted = (moments.start * flexibilities.start + 4 * moments.middle * flexibilities.middle +
                             moments.end * flexibilities.end) /
                            total;
    const double simpson = (flexibilities.start + 4 * flexibilities.middle + flexibilities.end) / 6;
    return std::max(flexibility, flexibility + weight * (weighted - simpson));
}

// A rectangle or polygon counts as within its capacity up to this multiple of it.
inline constexpr double kCapacityAllowance = 1.03;

// A smaller moment or curvature gives no usable secant.
inline bool HasSecant(double moment, double curvature) { return std::abs(moment) > 0.05 && std::abs(curvature) > 1e-8; }

// The slopes of the concrete's and the bars' laws at a uniform strain, with which a plane without a moment bends:
// none of the concrete's in tension where its law has none, none of the bars' beyond their yield.
struct UnbentTangents {
    double concrete = 0;
    double steel = 0;
};

inline UnbentTangents UnbentTangentsAt(double strain, const Concrete& concrete, const Steel& steel) {
    return {strain >= 0 && !concrete.linearTension ? 0 : concrete.Tangent(strain),
            std::abs(strain) < steel.YieldStrain() ? steel.modulus : 0};
}

// Values of an uncracked section with its steel counted as concrete.
struct TransformedSection {
    double area = 0;
    double ix = 0;
    double iy = 0;
    double ixy = 0;
};

struct ElasticStresses {
    double largest = 0;
    double smallest = 0;
    double direction = 0;  // of the neutral axis
};

// The linear-elastic stresses at the corners of an outline.
ElasticStresses spanni(const TransformedSection& section, const Outline& outline, const Forces& load);

enum class StrainOutcome { Found, AxialForceTooLarge, MomentTooLarge, Failed };

struct PolygonStrains {
    StrainOutcome outcome = StrainOutcome::Found;
    double carriedFraction = 1;  // of the moment; the strains of a section beyond its capacity belong to this
    double uniformStrain = 0;    // that carries the axial force alone
    double steelStrain = 0;
    double edgeStrain = 0;
    double farEdgeStrain = 0;  // of the edge across from the compressed one
    double curvature = 0;
    double axisAngle = 0;
    double effectiveDepth = 0;  // 0 when the strain is uniform or unknown
    // The moments under which the section stays straight under the axial force: of its bars, where they lie off the
    // centroid. The strain plane bends from them, and a carried fraction is one of the moment beyond them. Nothing
    // where the strain is uniform or no plane was found, as the curvature is then none.
    PerPlane<double> straight{};
};

// The strain plane at which a rectangle or polygon carries the load. A memo takes over, or keeps, the search for the
// section's capacity.
PolygonStrains denwpo(const Section& section, const SectionLaws& laws, double steelArea, const Forces& load,
                      CapacityMemo* capacities = nullptr);

struct CircleStrains {
    StrainOutcome outcome = StrainOutcome::Found;
    CircleStrain strain;
    double moment = 0;
};

// The strain plane at which a circle carries the load; beyond its capacity, the one with the largest curvature.
CircleStrains dehnnw(const Circle& circle, const SectionLaws& laws, double steelArea, Resultant load);

// The plane of this curvature that carries the axial force within the strain limits.
CircleStrains normit(const Circle& circle, const SectionLaws& laws, double steelArea, double axialForce,
                     double curvature);

struct StiffnessPassOutcome {
    bool finite = true;
    bool softened = false;    // a sub-segment lost stiffness, or a ratio was held back
    bool stiffened = false;   // a sub-segment gained stiffness
    bool overloaded = false;  // a section was beyond its capacity
    bool atMaximum = false;   // a failed point has no more steel to give
};

// Computes the stiffness at every second-order point and moves each sub-segment towards it. Writes the strains and
// raises the point codes; clears the iteration's convergence while a stiffness still moves.
StiffnessPassOutcome UpdateStiffness(ColumnKernelBlock& block, WorkArea& work, double steelLimit);

// The planes in which the column, in the state of its last analysis and design, buckles under the tangent stiffness
// of its sections. A cracked section's secant lies above its tangent, so a column can be in equilibrium with its
// secants and still turn into another shape under the same load: in double curvature, into single curvature, which
// its imperfection, affine to the first-order deflection, does not excite. Only such planes are checked: where the
// first-order deflection excites the first mode, the iteration follows the column towards it by itself.
PerPlane<bool> UnstableUnderTangents(ColumnKernelBlock& block, WorkArea& work, double steelLimit);

// Whether the section is its own mirror image across the axis about which the plane bends it, edge for edge and bar
// for bar: then moments of either sign in the plane meet the same stiffness.
bool IsMirrored(const Section& section, Plane plane);

enum class ModeTurn {
    None,
    // The mode has at least kTurningShare of the second-order deflection, and the first-order deflection is not next
    // to none, as in a plane that only the other plane's moments bend.
    Turning,
    Excited,  // the mode has kUnexcitedMode or more of the first-order deflection: a share of it is the column's own
};

// Whether the column, in the state of its last analysis, is turning into the plane's first buckling mode, of which
// its first-order deflection has none.
ModeTurn TurnIntoFirstMode(const ColumnKernelBlock& block, const WorkArea& work, Plane plane);

}  // namespace colsolver
