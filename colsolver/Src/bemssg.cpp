#include <algorithm>
#include <array>

#include "colsolver/incl/Design.h"

namespace colsolver {
namespace {

// Below it a section is designed as centric [kNm].
constexpr double kNegligibleMoment = 0.01;

// Walls (rule 3) are designed as columns.
MinimumRule RuleOf(std::int16_t stored) {
    if (stored <= 0) return MinimumRule::None;
    return stored == 1 ? MinimumRule::Beam : MinimumRule::Column;
}

// A point keeps the steel and the status of its design: a circle's lever arm is not among its results.
Design DesignSection(const Section& section, const SectionLaws& laws, const Forces& load, MinimumRule rule) {
    if (section.kind == SectionKind::Circle) return static_cast<const Design&>(kreisr(section, laws, load, rule));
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
// ends. Over each sub-segment a parabola through three neighbouring points, taken in the direction of the moment at its
// greater end, finds that peak, and both ends of the sub-segment are designed for it: the factor on each point's
// moments.
std::array<double, kMaxDivisions + 1> PeakFactors(const ColumnKernelBlock& block, const Segment& segment, int offset) {
    std::array<double, kMaxDivisions + 1> factors;
    factors.fill(1);
    const int divisions = segment.Divisions();
    if (divisions < 2) return factors;
    const auto forces = [&](int j) { return ForcesAt(block, offset + segment.firstPoint + j); };
    for (int start = 0; start < divisions; ++start) {
        const int greaterEnd = forces(start + 1).Moment() > forces(start).Moment() ? start + 1 : start;
        const Forces greater = forces(greaterEnd);
        const double moment = greater.Moment();
        if (moment < kNegligibleMoment) continue;
        // The three points nearest the sub-segment, centred on its greater end where they can be.
        const int first = std::clamp(greaterEnd - 1, 0, divisions - 2);
        double along[3];
        for (int i = 0; i < 3; ++i) {
            const Forces at = forces(first + i);
            along[i] = (at.mx * greater.mx + at.my * greater.my) / moment;
        }
        // m(t) = along[0] + b·t + a·t², t counted in sub-segments from the first of the three.
        const double a = (along[2] - 2 * along[1] + along[0]) / 2;
        const double b = along[1] - along[0] - a;
        if (a >= 0) continue;
        const double vertex = -b / (2 * a);
        if (vertex <= start - first || vertex >= start + 1 - first) continue;
        const double peak = along[0] + b * vertex / 2;
        for (const int end : {start, start + 1}) {
            const double own = forces(end).Moment();
            if (own >= kNegligibleMoment) factors[end] = std::max(factors[end], peak / own);
        }
    }
    return factors;
}

void DesignPoint(ColumnKernelBlock& block, const WorkArea& work, const SectionLaws& laws, int sectionIndex, int point,
                 double peakFactor) {
    const bool firstOrder = work.stage == Stage::FirstOrder;
    const int p = work.PointOffset() + point;
    const Section& section = work.sections[sectionIndex];
    const float minimum = block.minReinfRatio[sectionIndex];
    const float maximum = block.maxReinfRatio[sectionIndex];
    const MinimumRule rule = firstOrder ? RuleOf(block.minReinfRule[sectionIndex]) : MinimumRule::None;

    Forces forces = ForcesAt(block, p);
    forces.mx *= peakFactor;
    forces.my *= peakFactor;
    const Design design = DesignSection(section, laws, forces, rule);
    auto ratio = static_cast<float>(design.steelArea / section.area / kPerCent);
    PointCode code = ratio > maximum ? PointCode::MaximumExceeded : CodeOf(design.status);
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
    for (const Segment& segment : work.segments) {
        if (!work.SectionOf(segment).IsReinforced()) continue;
        const auto factors = PeakFactors(block, segment, work.PointOffset());
        for (int point = segment.firstPoint; point <= segment.LastPoint(); ++point) {
            DesignPoint(block, work, laws, segment.sectionIndex, point, factors[point - segment.firstPoint]);
        }
    }
}

}  // namespace colsolver
