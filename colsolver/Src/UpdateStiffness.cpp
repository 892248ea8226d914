#include <algorithm>
#include <optional>

#include "colsolver/incl/AxisSearch.h"
#include "colsolver/incl/Stiffness.h"

namespace colsolver {
namespace {

constexpr double kHeldBackSteelLimit = 2 * kPerMille;
// Ratios closer than this count as the same steel.
constexpr double kSameRatio = 1e-8;
// How far a sub-segment's stiffness may still rise, or fall, when the iteration ends. A stiffness that still falls
// leaves the deflections short, and where a column needs little steel a fraction of a per cent of its moment is a
// good part of that steel: it must have settled far closer.
constexpr double kSettledGain = 0.1;
constexpr double kSettledLoss = 0.005;
// A sub-segment's flexibility runs between a third and five thirds of its mean along its halves.
constexpr double kLargestTilt = 2;
// An end moment below this share of the moment halfway is nothing, whatever the sign of its rounding.
constexpr double kRoundedNothing = 1e-6;

class StiffnessPass {
public:
    StiffnessPass(ColumnKernelBlock& block, WorkArea& work, double steelLimit)
        : block_(block), work_(work), iteration_(work.iteration), laws_(StiffnessLaws(block, steelLimit)) {}

    StiffnessPassOutcome Run() {
        for (int i = 0; i < work_.segments.size(); ++i) {
            if (work_.SectionOf(work_.segments[i]).IsReinforced()) UpdateSegment(i);
        }
        if (work_.flexibilityAlong == FlexibilityAlong::Tilted) {
            for (Segment& segment : work_.segments) {
                if (work_.SectionOf(segment).IsReinforced()) Tilt(segment);
            }
        }
        const double meanChange = changeSum_ / (work_.subSegmentCount * work_.planes.size());
        if (meanChange > 0.02 && outcome_.softened) iteration_.converged = false;
        outcome_.finite = std::isfinite(meanChange);
        return outcome_;
    }

private:
    float RatioAt(int point) const { return block_.resReinfRatio[work_.pointCount + point]; }

    // A sub-segment carries the ratio of its start point at both ends and halfway. The moments weigh the sections of a
    // plane in which the section is its own mirror image: in unsymmetric polygons, whose results hang more on the path
    // of the iteration, tees of λ 140 in double curvature then got less than the least steel with which they stand.
    void UpdateSegment(int index) {
        Segment& segment = work_.segments[index];
        PerPlane<bool> mirrored{};
        for (Plane plane : work_.planes) mirrored[plane] = IsMirrored(work_.SectionOf(segment), plane);
        SectionStiffness end;
        for (int j = 0; j < segment.Divisions(); ++j) {
            const int point = segment.firstPoint + j;
            const float ratio = RatioAt(point);
            const bool sameSteelAsAbove = j > 0 && std::abs(ratio - RatioAt(point - 1)) < kSameRatio;
            const SectionStiffness start = sameSteelAsAbove ? end : Evaluate(segment, point, ratio);
            Judge(segment, point, point, start.status);
            end = Evaluate(segment, point + 1, ratio);
            Judge(segment, point + 1, point, end.status);
            SubSegment& subSegment = segment.subSegments[j];
            const Forces load = MiddleOf(block_, work_, subSegment, point);
            const auto byMoment = MiddleToFind(MomentAt(point), load.Moment(), MomentAt(point + 1));
            const auto softened =
                MiddleToFind(MomentAt(point), load.Moment(), MomentAt(point + 1), Softening(index, j, start, end));
            const SectionStiffness middle = softened ? Middle(segment, point, load, ratio) : start;
            for (Plane plane : work_.planes) {
                const auto moments = [&](const std::optional<MiddleSection>& found) {
                    return found && mirrored[plane] ? MomentsOfOneSign(point, load, plane) : std::nullopt;
                };
                // Weighing the bulge more shifts weight from a peak's own term, which can lower the flexibility of a
                // plane whose end with the larger moment is its stiffer one: the softer of the two counts.
                const Along along{start, middle, end};
                const auto& found = Flexibility(along, plane, softened, moments(softened)) >=
                                            Flexibility(along, plane, byMoment, moments(byMoment))
                                        ? softened
                                        : byMoment;
                Relax(subSegment, plane, start, middle, end, found, moments(found));
            }
        }
    }

    // Along a segment the flexibility of each sub-segment runs as the means of its neighbours do, where the plane's
    // moment keeps its sign along it: the difference of the neighbours' means over two sub-segments, or of the
    // sub-segment's own and its one neighbour where the segment ends or the neighbour carries other steel, whose
    // flexibility tells of that steel and not of the course along this sub-segment. Taken from the damped means, it
    // settles as they do.
    void Tilt(Segment& segment) const {
        const int count = segment.Divisions();
        const auto sameSteel = [&](int j, int other) {
            return other >= 0 && other < count &&
                   std::abs(RatioAt(segment.firstPoint + j) - RatioAt(segment.firstPoint + other)) < kSameRatio;
        };
        for (Plane plane : work_.planes) {
            std::array<double, kMaxDivisions> flexibility{};
            for (int j = 0; j < count; ++j) flexibility[j] = 1 / segment.subSegments[j].stiffness[plane];
            for (int j = 0; j < count; ++j) {
                double& tilt = segment.subSegments[j].flexibilityTilt[plane];
                tilt = 0;
                const int before = sameSteel(j, j - 1) ? j - 1 : j;
                const int after = sameSteel(j, j + 1) ? j + 1 : j;
                if (before == after || !KeepsSign(segment.subSegments[j].moment[plane])) continue;
                const double rise = (flexibility[after] - flexibility[before]) / (after - before);
                tilt = std::clamp(rise / flexibility[j], -kLargestTilt, kLargestTilt);
            }
        }
    }

    static bool KeepsSign(const MomentCourse& course) {
        const double centre = course.At(0.5);
        const auto same = [&](double moment) {
            return moment * centre >= 0 || std::abs(moment) <= kRoundedNothing * std::abs(centre);
        };
        return centre != 0 && same(course.start) && same(course.end);
    }

    // The sections of a sub-segment, as Relax takes them.
    struct Along {
        const SectionStiffness& start;
        const SectionStiffness& middle;
        const SectionStiffness& end;
    };

    // A plane's flexibility of the sub-segment with this middle, before the iteration's damping.
    static double Flexibility(const Along& along, Plane plane, const std::optional<MiddleSection>& found,
                              const std::optional<AlongSubSegment>& moments) {
        const AlongSubSegment flexibilities{1 / along.start.stiffness[plane], 1 / along.middle.stiffness[plane],
                                            1 / along.end.stiffness[plane]};
        const double flexibility =
            SubSegmentFlexibility(flexibilities.start, flexibilities.middle, flexibilities.end, found);
        return moments ? WeightedByMoments(flexibility, flexibilities, *moments, SimpsonShare(*found)) : flexibility;
    }

    // How much faster than the moment the flexibility of sub-segment j of a segment grows, in the plane where it grows
    // fastest, where the sub-segment lies beside a peak of the column's moment: there the moment bulges above the
    // chord as it turns, and the section whose flexibility grows the most lies just inside. Elsewhere 1: along a
    // moment that keeps rising, as towards the foot of a cantilever, the moment bulges little against its rise, a
    // flexibility that grows faster than the moment also bends up between the ends, which their mean overrates, and
    // weighing the bulge there too left ten tees of the sweep in docs/engineering.md without convergence.
    double Softening(int index, int j, const SectionStiffness& start, const SectionStiffness& end) const {
        const Segment& segment = work_.segments[index];
        const int point = segment.firstPoint + j;
        const bool startLarger = MomentAt(point) > MomentAt(point + 1);
        const auto beyond = SubSegmentBeside(index, j, startLarger ? -1 : 1);
        if (!beyond) return 1;
        // The far end of the sub-segment beyond: its start towards the head, its end towards the foot.
        const int first = work_.segments[beyond->segment].firstPoint + beyond->j;
        const double middle =
            MiddleOf(block_, work_, work_.segments[beyond->segment].subSegments[beyond->j], first).Moment();
        const double far = MomentAt(startLarger ? first : first + 1);
        if (!BesidePeak(MomentAt(startLarger ? point : point + 1), middle, far)) return 1;
        double softening = 1;
        for (Plane plane : work_.planes) {
            softening = std::max(softening, colsolver::Softening(MomentAt(point), MomentAt(point + 1),
                                                                 1 / start.stiffness[plane], 1 / end.stiffness[plane]));
        }
        return softening;
    }

    // The sub-segment next to sub-segment j of a segment along the column, towards the head (step −1) or the foot
    // (+1), also in the neighbouring segment; nothing where the column ends.
    struct SubSegmentIndex {
        int segment;
        int j;
    };
    std::optional<SubSegmentIndex> SubSegmentBeside(int index, int j, int step) const {
        const int next = j + step;
        if (next >= 0 && next < work_.segments[index].Divisions()) return SubSegmentIndex{index, next};
        const int other = index + step;
        if (other < 0 || other >= work_.segments.size()) return std::nullopt;
        return SubSegmentIndex{other, step < 0 ? work_.segments[other].Divisions() - 1 : 0};
    }

    // The section halfway, where the moment peaks there.
    SectionStiffness Middle(const Segment& segment, int point, const Forces& load, float ratio) {
        const SectionStiffness middle = Stiffness(segment, point, load, ratio);
        // Its status counts at the start point, whose steel the sub-segment carries.
        Judge(segment, point, point, middle.status);
        return middle;
    }

    double MomentAt(int point) const { return ForcesAt(block_, work_.pointCount + point).Moment(); }

    // The plane's moments at the ends of the sub-segment that begins at `point` and halfway, as magnitudes; nothing
    // where they change sign. An end moment of nothing, as at a pinned end, keeps the sign of the middle whatever the
    // sign of its rounding.
    std::optional<AlongSubSegment> MomentsOfOneSign(int point, const Forces& middle, Plane plane) const {
        const double start = ForcesAt(block_, work_.pointCount + point).MomentIn(plane);
        const double centre = middle.MomentIn(plane);
        const double end = ForcesAt(block_, work_.pointCount + point + 1).MomentIn(plane);
        if (!(centre != 0 && start * centre >= 0 && end * centre >= 0)) return std::nullopt;
        return AlongSubSegment{std::abs(start), std::abs(centre), std::abs(end)};
    }
    bool IsHeldBack(int point) const { return CodeAt(block_, work_.pointCount + point) == PointCode::HeldBack; }

    SectionStiffness Evaluate(const Segment& segment, int point, float ratio) {
        const Forces load = ForcesAt(block_, work_.pointCount + point);
        const Section& section = work_.SectionOf(segment);
        const bool heldBack = IsHeldBack(point);
        if (heldBack) outcome_.softened = true;
        if (!last_.IsOf(section, load, ratio, heldBack)) {
            last_.result = Stiffness(segment, point, load, ratio);
            last_.section = &section;
            last_.load = load;
            last_.ratio = ratio;
            last_.heldBack = heldBack;
        }
        const SectionStiffness& result = last_.result;
        block_.resEpsS[point] = static_cast<float>(result.steelStrain / kPerMille);
        block_.resEpsC[point] = static_cast<float>(result.concreteStrain / kPerMille);
        block_.resAxisAngle[point] = static_cast<float>(result.axisAngle);
        return result;
    }

    // Under the laws of the point, whose code may hold its steel back.
    SectionStiffness Stiffness(const Segment& segment, int point, const Forces& load, float ratio) {
        StiffnessTask task = PointStiffnessTask(block_, work_.SectionOf(segment), laws_, load, ratio);
        task.doubled = iteration_.unstable;
        task.capacities = &capacities_;
        task.uncrackedCapacities = &uncrackedCapacities_;
        if (IsHeldBack(point)) {
            task.laws.steelLimit = std::min(task.laws.steelLimit, kHeldBackSteelLimit);
            task.steelYields = false;
            outcome_.softened = true;
        }
        return StiffnessOf(task);
    }

    // The status at `point`, found with the steel of the sub-segment that begins at `startPoint`.
    void Judge(const Segment& segment, int point, int startPoint, StiffnessStatus status) {
        const int p = work_.pointCount + point;
        const float ratio = RatioAt(startPoint);
        const float maximum = block_.maxReinfRatio[segment.sectionIndex];
        if (status == StiffnessStatus::Failed) SetCode(block_, p, std::max(CodeAt(block_, p), PointCode::NoSolution));
        if (status == StiffnessStatus::AtCapacity) {
            SetCode(block_, p, std::max(CodeAt(block_, p), PointCode::MaximumExceeded));
            outcome_.overloaded = true;
            // The design allows larger concrete strains than the stiffness does, so it would never add this steel.
            if (ratio < maximum) {
                float& least = work_.previousRatio[startPoint];
                least = std::max(least, std::min(std::max(kRaiseFactor * ratio, kLeastRaisedRatio), maximum));
            }
        }
        if (CodeAt(block_, p) != PointCode::MaximumExceeded) return;
        if (ratio < 0.99 * maximum) {
            iteration_.converged = false;
        } else {
            outcome_.atMaximum = true;
        }
    }

    void Relax(SubSegment& subSegment, Plane plane, const SectionStiffness& start, const SectionStiffness& middle,
               const SectionStiffness& end, const std::optional<MiddleSection>& found,
               const std::optional<AlongSubSegment>& moments) {
        double& stiffness = subSegment.stiffness[plane];
        double& offset = subSegment.curvatureOffset[plane];
        const double newStiffness = 1 / Flexibility({start, middle, end}, plane, found, moments);
        const double newOffset = SubSegmentValue(start.curvatureOffset[plane], middle.curvatureOffset[plane],
                                                 end.curvatureOffset[plane], found);

        const double gain = (newStiffness - stiffness) / stiffness;
        const double offsetStep = std::abs(newOffset - offset);
        const double offsetChange = offsetStep < 0.0005 ? 0 : 10 * offsetStep / std::max(std::abs(offset), 1e-10);
        const double change = std::abs(gain) + offsetChange;
        changeSum_ += change;

        // A loss of stiffness is the unsafe direction, and must have settled further than a gain.
        const bool softens = gain < 0;
        if (change > (softens ? kSettledLoss : kSettledGain)) iteration_.converged = false;
        outcome_.softened |= softens;
        outcome_.stiffened |= gain > 0;

        stiffness += (newStiffness - stiffness) / iteration_.damping;
        offset += (newOffset - offset) / iteration_.damping;
    }

    // The section state evaluated last, which the next evaluation takes over when its inputs are the same: the two
    // points of a node between segments carry the same forces, and often the same steel.
    struct LastEvaluation {
        const Section* section = nullptr;
        Forces load;
        float ratio = 0;
        bool heldBack = false;
        SectionStiffness result;

        bool IsOf(const Section& other, const Forces& otherLoad, float otherRatio, bool otherHeldBack) const {
            return section == &other && load.SameBitsAs(otherLoad) && SameBits(ratio, otherRatio) &&
                   heldBack == otherHeldBack;
        }
    };

    ColumnKernelBlock& block_;
    WorkArea& work_;
    Iteration& iteration_;
    SectionLaws laws_;
    StiffnessPassOutcome outcome_;
    double changeSum_ = 0;
    LastEvaluation last_;
    CapacityMemo capacities_;
    CapacityMemo uncrackedCapacities_;
};

}  // namespace

StiffnessPassOutcome UpdateStiffness(ColumnKernelBlock& block, WorkArea& work, double steelLimit) {
    return StiffnessPass(block, work, steelLimit).Run();
}

}  // namespace colsolver
