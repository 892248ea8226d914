#include <algorithm>

#include "colsolver/incl/AxisSearch.h"
#include "colsolver/incl/Loads.h"
#include "colsolver/incl/Stiffness.h"

namespace colsolver {
namespace {

// The tangent of a point is the chord of its moment-curvature relation over a step of this share of its moment.
constexpr double kMomentStep = 0.05;
// A point with a smaller moment than this share of the plane's largest takes its step from that share: near a
// moment's zero the chord must still reach beyond the strain plane's tolerance.
constexpr double kLeastStepShare = 0.2;
// A plane whose largest moment is below this [kNm] has nothing to bend it, and keeps its secants.
constexpr double kNegligibleMoment = 0.1;
// A section at its capacity, or one that fails, has no tangent left; this share of its secant stands for it. A tangent
// is taken no higher than the secant.
constexpr double kSpentTangent = 1e-6;

// The least share of the first buckling mode in the first-order deflection that excites it.
constexpr double kExcitedMode = 0.5;
// A first-order deflection with less than this share of the first mode has none of it: that of a column whose
// section is its own mirror image in the plane, under moments that are opposite and equal about its middle.
constexpr double kUnexcitedMode = 0.05;
// Such a column turns into its first mode once the mode has this share of its second-order deflection.
constexpr double kTurningShare = 0.1;
// A plane whose first-order deflection is less than this share of its second order's is bent by the other plane's
// moments, and takes the shape that they give it.
constexpr double kOwnFirstOrder = 0.01;
// Of the section's extent, and of a bar's share: mirror images that lie closer are the same.
constexpr double kMirrorTolerance = 1e-6;

// The share of a plane's mode in a deflection at every point, and the deflection's largest value.
struct ModeShare {
    double share = 0;
    double largest = 0;
};

ModeShare ShareOf(const FixedList<double, kMaxPoints>& mode, const float* deflection) {
    double product = 0, modeSquare = 0, deflectionSquare = 0, largest = 0;
    for (int point = 0; point < mode.size(); ++point) {
        product += mode[point] * deflection[point];
        modeSquare += Square(mode[point]);
        deflectionSquare += Square(deflection[point]);
        largest = std::max(largest, double{std::abs(deflection[point])});
    }
    return {std::abs(product) / std::sqrt(std::max(modeSquare * deflectionSquare, 1e-300)), largest};
}

class TangentCheck {
public:
    TangentCheck(ColumnKernelBlock& block, WorkArea& work, double steelLimit)
        : block_(block), work_(work), laws_(StiffnessLaws(block, steelLimit)) {}

    PerPlane<bool> Run() {
        PerPlane<bool> unstable{};
        for (Plane plane : work_.planes) {
            if (!ExcitesFirstMode(plane)) checked_.Add(plane);
        }
        if (checked_.size() == 0) return unstable;
        for (Plane plane : checked_) largestMoment_[plane] = LargestMoment(plane);

        FixedList<PerPlane<double>, kMaxPoints> secants;
        for (Segment& segment : work_.segments) {
            for (SubSegment& subSegment : segment.subSegments) secants.Add(subSegment.stiffness);
            if (work_.SectionOf(segment).IsReinforced()) TakeTangents(segment);
        }
        for (Plane plane : checked_) unstable[plane] = !IsStable(block_, work_, plane);

        int index = 0;
        for (Segment& segment : work_.segments) {
            for (SubSegment& subSegment : segment.subSegments) subSegment.stiffness = secants[index++];
        }
        return unstable;
    }

private:
    // Whether the first-order deflection, to which the imperfection is affine, has a fair share of the plane's first
    // buckling mode. Then the iteration follows the column towards that mode by itself.
    bool ExcitesFirstMode(Plane plane) const {
        const auto mode = DeflectionUnderUnitLoad(block_, work_, plane);
        if (!mode) return true;
        return ShareOf(*mode, plane == Plane::X ? block_.resWx : block_.resWy).share >= kExcitedMode;
    }

    // A sub-segment carries the steel of its start point, and combines its sections as it does their secants. Its start
    // is the end of the one above, whose tangents serve again where the steel is the same.
    void TakeTangents(Segment& segment) const {
        PerPlane<double> end;
        for (int j = 0; j < segment.Divisions(); ++j) {
            const int point = segment.firstPoint + j;
            const float ratio = RatioAt(point);
            SubSegment& subSegment = segment.subSegments[j];
            const Forces startLoad = ForcesAt(block_, work_.pointCount + point);
            const Forces middleLoad = MiddleOf(block_, work_, subSegment, point);
            const Forces endLoad = ForcesAt(block_, work_.pointCount + point + 1);
            const bool sameSteelAsAbove = j > 0 && SameBits(ratio, RatioAt(point - 1));
            const PerPlane<double> start = sameSteelAsAbove ? end : Tangents(segment, startLoad, ratio);
            end = Tangents(segment, endLoad, ratio);
            // Of a peak, the tangents take only what the middle adds beyond the end with the larger moment. With
            // Simpson's weight on these softest tangents of the column, a braced column of five sub-segments in double
            // curvature was raised to 1.31 times the steel with which it stands.
            auto found = MiddleToFind(startLoad.Moment(), middleLoad.Moment(), endLoad.Moment());
            if (found && !found->peak) found.reset();
            if (found) found->weight = found->bulge = 0;
            const PerPlane<double> middle = found ? Tangents(segment, middleLoad, ratio) : start;
            // No higher than the secant, which may take the middle where the tangents do not.
            for (Plane plane : checked_) {
                if (!(start[plane] > 0 && middle[plane] > 0 && end[plane] > 0)) continue;
                subSegment.stiffness[plane] =
                    std::min(subSegment.stiffness[plane],
                             1 / SubSegmentFlexibility(1 / start[plane], 1 / middle[plane], 1 / end[plane], found));
            }
        }
    }

    float RatioAt(int point) const { return block_.resReinfRatio[work_.pointCount + point]; }

    double LargestMoment(Plane plane) const {
        double largest = 0;
        for (int point = 0; point < work_.pointCount; ++point) {
            largest = std::max(largest, std::abs(ForcesAt(block_, work_.pointCount + point).MomentIn(plane)));
        }
        return largest;
    }

    // Under the laws of the stiffness pass. The two steps about a point have the same capacity.
    SectionStiffness Evaluate(const Segment& segment, const Forces& load, float ratio) const {
        StiffnessTask task = PointStiffnessTask(block_, work_.SectionOf(segment), laws_, load, ratio);
        task.capacities = &capacities_;
        task.uncrackedCapacities = &uncrackedCapacities_;
        return StiffnessOf(task);
    }

    // The curvature in the sense of the plane's moment.
    static double CurvatureOf(const SectionStiffness& state, const Forces& load, Plane plane) {
        const double offset = plane == Plane::X ? state.curvatureOffset.x : -state.curvatureOffset.y;
        return load.MomentIn(plane) / state.stiffness[plane] + offset;
    }

    // The slope of the moment-curvature relation about the point's state, by a step of its moment to either side;
    // 0 for a plane that keeps its secant.
    PerPlane<double> Tangents(const Segment& segment, const Forces& load, float ratio) const {
        Forces below = load;
        Forces above = load;
        PerPlane<double> steps{};
        for (Plane plane : checked_) {
            if (largestMoment_[plane] < kNegligibleMoment) continue;
            const double moment = load.MomentIn(plane);
            const double step = kMomentStep * std::max(std::abs(moment), kLeastStepShare * largestMoment_[plane]);
            steps[plane] = moment < 0 ? -step : step;
            (plane == Plane::X ? below.my : below.mx) -= steps[plane] / 2;
            (plane == Plane::X ? above.my : above.mx) += steps[plane] / 2;
        }
        PerPlane<double> tangents{};
        if (steps.x == 0 && steps.y == 0) return tangents;

        const SectionStiffness before = Evaluate(segment, below, ratio);
        const SectionStiffness after = Evaluate(segment, above, ratio);
        const bool spent = after.status != StiffnessStatus::Found || before.status != StiffnessStatus::Found;
        for (Plane plane : checked_) {
            if (steps[plane] == 0) continue;
            const double rise = CurvatureOf(after, above, plane) - CurvatureOf(before, below, plane);
            const double tangent = steps[plane] / rise;
            tangents[plane] = spent || !(tangent > 0) ? kSpentTangent * before.stiffness[plane]
                                                      : std::min(tangent, before.stiffness[plane]);
        }
        return tangents;
    }

    ColumnKernelBlock& block_;
    WorkArea& work_;
    SectionLaws laws_;
    FixedList<Plane, 2> checked_;  // the planes whose first mode the imperfection does not excite
    PerPlane<double> largestMoment_{};
    mutable CapacityMemo capacities_;
    mutable CapacityMemo uncrackedCapacities_;
};

}  // namespace

bool IsMirrored(const Section& section, Plane plane) {
    if (section.kind != SectionKind::Polygon) return true;
    const auto mirror = [&](Point point) {
        return plane == Plane::X ? Point{-point.x, point.y} : Point{point.x, -point.y};
    };
    const double tolerance = kMirrorTolerance * std::max(section.width, section.depth);
    const auto near = [&](Point a, Point b) {
        return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
    };
    // The outline is closed: its edges run from each corner to the next.
    const Outline& outline = section.outline;
    const auto isEdge = [&](Point a, Point b) {
        for (int i = 0; i + 1 < outline.size(); ++i) {
            const Point from = outline[i];
            const Point to = outline[i + 1];
            if ((near(a, from) && near(b, to)) || (near(a, to) && near(b, from))) return true;
        }
        return false;
    };
    for (int i = 0; i + 1 < outline.size(); ++i) {
        if (!isEdge(mirror(outline[i]), mirror(outline[i + 1]))) return false;
    }
    for (const Bar& bar : section.bars) {
        const Point image = mirror(bar.position);
        const auto same = [&](const Bar& other) {
            return near(image, other.position) && std::abs(other.share - bar.share) <= kMirrorTolerance;
        };
        if (std::ranges::none_of(section.bars, same)) return false;
    }
    return true;
}

ModeTurn TurnIntoFirstMode(const ColumnKernelBlock& block, const WorkArea& work, Plane plane) {
    const auto mode = DeflectionUnderUnitLoad(block, work, plane);
    if (!mode) return ModeTurn::None;
    const float* firstOrder = plane == Plane::X ? block.resWx : block.resWy;
    const ModeShare before = ShareOf(*mode, firstOrder);
    const ModeShare now = ShareOf(*mode, firstOrder + work.pointCount);
    if (before.share >= kUnexcitedMode) return ModeTurn::Excited;
    return before.largest >= kOwnFirstOrder * now.largest && now.share >= kTurningShare ? ModeTurn::Turning
                                                                                        : ModeTurn::None;
}

PerPlane<bool> UnstableUnderTangents(ColumnKernelBlock& block, WorkArea& work, double steelLimit) {
    return TangentCheck(block, work, steelLimit).Run();
}

}  // namespace colsolver
