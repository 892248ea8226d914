#include <algorithm>
#include <array>

#include "colsolver/incl/CircleForces.h"
#include "colsolver/incl/Design.h"

namespace colsolver {
namespace {

// Walls (rule 3) are designed as columns.
MinimumRule RuleOf(std::int16_t stored) {
    if (stored <= 0) return MinimumRule::None;
    return stored == 1 ? MinimumRule::Beam : MinimumRule::Column;
}

// A point keeps the steel and the status of its design: a circle's lever arm is not among its results. The circles of
// a pass share the planes that they integrate.
Design DesignSection(const Section& section, const SectionLaws& laws, const Forces& load, MinimumRule rule,
                     CircleResultantMemo& circles) {
    if (section.kind == SectionKind::Circle) {
        return static_cast<const Design&>(kreisr(section, laws, load, rule, &circles));
    }
    return (section.kind == SectionKind::Rectangle ? rechtk : polyp)(section, laws, load, rule);
}

PointCode CodeOf(DesignStatus status) {
    switch (status) {
        case DesignStatus::Designed: return PointCode::Required;
        case DesignStatus::MinimumGoverns: return PointCode::Minimum;
        case DesignStatus::NoForces: return PointCode::NoForces;
        case DesignStatus::TooMuchSteel: return PointCode::MaximumExceeded;
        case DesignStatus::NoSolution: break;
    }
    return PointCode::NoSolution;
}

// The largest moment of a segment may lie between two of its points, as it does under moments of opposite sign at its
// ends, and close to an end moment the moment may rise steeply from it and turn within the first sub-segment. Where the
// moment along a sub-segment, which the analysis gives exactly, peaks between its ends, both ends are designed for
// that peak; a point between two sub-segments takes the greater of theirs. Nothing for a point that keeps its own.
std::array<std::optional<Forces>, kMaxDivisions + 1> PeakMoments(const Segment& segment) {
    std::array<std::optional<Forces>, kMaxDivisions + 1> peaks;
    for (int j = 0; j < segment.Divisions(); ++j) {
        const PerPlane<MomentCourse>& moment = segment.subSegments[j].moment;
        const auto peak = PeakBetweenEnds(moment[Plane::Y], moment[Plane::X]);
        if (!peak || peak->Moment() < kNegligibleDesignMoment) continue;
        for (const int end : {j, j + 1}) {
            if (!peaks[end] || peaks[end]->Moment() < peak->Moment()) peaks[end] = peak;
        }
    }
    return peaks;
}

// A design that the next point takes over when it has the same section and forces: the two points of a node between
// segments, or both ends of a sub-segment designed for the same peak.
struct KeptDesign {
    int sectionIndex = -1;
    Forces forces;
    Design design;
};

// Those of the point before, for its own forces and for a peak beside it.
struct LastDesign {
    KeptDesign own;
    KeptDesign peak;
};

// Whether the design for a peak beside a point governs over the point's own: a design that fails does, and otherwise
// the one with more steel. Of two that fail, the worse failure does, as the codes of a point are combined elsewhere:
// a section that cannot be designed for one of the two is not told that it needs more than its maximum.
bool Governs(const Design& atPeak, const Design& own) {
    const auto fails = [](const Design& design) {
        return design.status == DesignStatus::TooMuchSteel || design.status == DesignStatus::NoSolution;
    };
    if (fails(atPeak) != fails(own)) return fails(atPeak);
    if (fails(own) && atPeak.status != own.status) return CodeOf(atPeak.status) > CodeOf(own.status);
    return atPeak.steelArea > own.steelArea;
}

void DesignPoint(ColumnKernelBlock& block, const WorkArea& work, const SectionLaws& laws, int sectionIndex, int point,
                 const std::optional<Forces>& peak, LastDesign& last, CircleResultantMemo& circles) {
    const bool firstOrder = work.stage == Stage::FirstOrder;
    const int p = work.PointOffset() + point;
    const Section& section = work.sections[sectionIndex];
    const float minimum = block.minReinfRatio[sectionIndex];
    const float maximum = block.maxReinfRatio[sectionIndex];
    const MinimumRule rule = firstOrder ? RuleOf(block.minReinfRule[sectionIndex]) : MinimumRule::None;

    const Forces forces = ForcesAt(block, p);
    const auto designOf = [&](const Forces& load, KeptDesign& kept) -> const Design& {
        if (kept.sectionIndex != sectionIndex || !kept.forces.SameBitsAs(load)) {
            kept = {sectionIndex, load, DesignSection(section, laws, load, rule, circles)};
        }
        return kept.design;
    };
    const Design* design = &designOf(forces, last.own);
    // A larger moment beside the point may lie in another direction, where a section that is not round needs less
    // steel than for the point's own: the point takes the more of both.
    if (peak && peak->Moment() > forces.Moment()) {
        const Design& atPeak = designOf({.n = forces.n, .mx = peak->mx, .my = peak->my}, last.peak);
        if (Governs(atPeak, *design)) design = &atPeak;
    }
    auto ratio = static_cast<float>(design->steelArea / section.area / kPerCent);
    PointCode code = ratio > maximum ? PointCode::MaximumExceeded : CodeOf(design->status);
    if (ratio < minimum) {
        ratio = minimum;
        if (code == PointCode::Minimum) code = PointCode::Required;
    }
    if (!firstOrder) ratio = std::max(ratio, block.resReinfRatio[point]);
    if (code == PointCode::MaximumExceeded || (firstOrder && code == PointCode::NoSolution)) ratio = maximum;

    block.resReinfRatio[p] = ratio;
    SetCode(block, p, code);
}

}  // namespace

void bemssg(ColumnKernelBlock& block, const WorkArea& work, double steelLimit) {
    const SectionLaws laws = DesignLaws(block, steelLimit);
    LastDesign last;
    CircleResultantMemo circles(laws);
    for (const Segment& segment : work.segments) {
        if (!work.SectionOf(segment).IsReinforced()) continue;
        const auto peaks = PeakMoments(segment);
        for (int point = segment.firstPoint; point <= segment.LastPoint(); ++point) {
            DesignPoint(block, work, laws, segment.sectionIndex, point, peaks[point - segment.firstPoint], last,
                        circles);
        }
    }
}

}  // namespace colsolver
