#include <algorithm>

#include "colsolver/incl/Design.h"
#include "colsolver/incl/Loads.h"
#include "colsolver/incl/Stiffness.h"

namespace colsolver {
namespace {

constexpr int kMaxSteps = 500;
constexpr int kStepsBeforeYieldLimit = 30;
constexpr double kStiffeningOfUnstablePlane = 10;
// The ratio [%] that a column without steel gets when it buckles under its tangents; such a column may need a few
// hundredths of a per cent, less than the start of other raises.
constexpr float kFirstTangentRatio = 0.005f;

class SecondOrderIteration {
public:
    SecondOrderIteration(ColumnKernelBlock& block, WorkArea& work)
        : block_(block), work_(work), iteration_(work.iteration) {}

    KernelError Run() {
        iteration_ = {};
        KeepStart();
        while (true) {
            iteration_.converged = true;
            const KernelError analysis = AnalysePlanes(block_, work_);
            if (analysis != KernelError::None && !IsInstability(analysis)) return analysis;
            const bool raise = IsInstability(analysis) && iteration_.count > 0;
            if (const auto end = raise ? RaiseStep(analysis) : DesignStep(analysis)) return *end;
        }
    }

private:
    // An unstable column gets more steel everywhere, and keeps it, and enough stiffness to give usable moments again.
    std::optional<KernelError> RaiseStep(KernelError instability) {
        iteration_.afterRaise = true;
        bool raised = false;
        for (Segment& segment : work_.segments) {
            if (!work_.SectionOf(segment).IsReinforced()) continue;
            StiffenUnstablePlanes(segment);
            raised |= RaiseRatios(segment);
        }
        ++iteration_.count;
        if (!raised) {
            if (triedAtMaximum_) {
                SetCode(block_, block_.resultCount - 1, PointCode::MaximumExceeded);
                return instability;
            }
            triedAtMaximum_ = true;
        }
        if (StepsTaken() >= kMaxSteps) return KernelError::RaiseExhausted;
        return std::nullopt;
    }

    void StiffenUnstablePlanes(Segment& segment) const {
        for (SubSegment& subSegment : segment.subSegments) {
            for (Plane plane : work_.planes) {
                if (iteration_.unstable[plane]) subSegment.stiffness[plane] *= kStiffeningOfUnstablePlane;
            }
        }
    }

    // False when every point is at its maximum.
    bool RaiseRatios(const Segment& segment) {
        const float maximum = block_.maxReinfRatio[segment.sectionIndex];
        bool raised = false;
        for (int point = segment.firstPoint; point <= segment.LastPoint(); ++point) {
            float& ratio = block_.resReinfRatio[work_.pointCount + point];
            raised |= ratio * kRaiseFactor <= maximum;
            ratio = std::min(ratio * kRaiseFactor, maximum);
            // Kept as the floor: above the floor before, the next design would take the raise back, and the column
            // would be unstable again, raise after raise, until the step limit.
            work_.previousRatio[point] = work_.lastAcceptedRatio[point] = ratio;
        }
        return raised;
    }

    std::optional<KernelError> DesignStep(KernelError analysis) {
        const double steelLimit = SteelLimit();
        bemssg(block_, work_, steelLimit);
        const UpdateOutcome update = bwabst(block_, work_);
        fellBackToBest_ |= update.fellBackToBest;

        const bool softenedBefore = lastPass_.softened || update.growthLimited;
        const bool stiffenedBefore = lastPass_.stiffened;
        overloadedBefore_ |= lastPass_.overloaded;
        lastPass_ = UpdateStiffness(block_, work_, steelLimit);
        if (!lastPass_.finite || !RatiosAreFinite()) return KernelError::NotFinite;
        if (iteration_.count > 0 && !lastPass_.softened) RecordIfBest();

        iteration_.afterRaise = false;
        if (IsInstability(analysis)) return iteration_.converged ? analysis : AtStart(analysis);
        const bool hopeless = overloadedBefore_ && lastPass_.atMaximum && !lastPass_.stiffened;
        if (RestartsBeforeTurning(steelLimit)) return StartAgain();
        if ((iteration_.converged && !hopeless) || checksTangents_) {
            if (const auto end = RaiseWhereTangentsBuckle(steelLimit)) return *end;
        }
        if (iteration_.converged || hopeless) {
            return fellBackToBest_ ? KernelError::NoConvergenceBestReturned : KernelError::None;
        }

        return NextStep((!lastPass_.softened && !softenedBefore) || (!lastPass_.stiffened && !stiffenedBefore));
    }

    std::optional<KernelError> NextStep(bool monotonic) {
        ++iteration_.count;
        iteration_.damping = Damping(monotonic);
        iteration_.unstable = {};
        if (StepsTaken() >= kMaxSteps) return GiveUp();
        return std::nullopt;
    }

    // Every step of the run, those before a start again included.
    int StepsTaken() const { return stepsBeforeStart_ + iteration_.count; }

    // From the stiffness that the iteration began with and the raised steel, as a first step does: the iteration's
    // record, its damping and what it learnt of the state before belong to a state that buckles.
    std::optional<KernelError> StartAgain() {
        stepsBeforeStart_ = StepsTaken() + 1;
        iteration_ = {};
        lastPass_ = {};
        overloadedBefore_ = triedAtMaximum_ = fellBackToBest_ = false;
        if (stepsBeforeStart_ >= kMaxSteps) return KernelError::NoConvergence;
        return std::nullopt;
    }

    // A column whose section is its own mirror image, under moments that are opposite and equal about its middle, has
    // none of its first buckling mode in its first-order deflection, and turns into that mode only where its state is
    // unstable. The iteration would follow it into single curvature and design the steel of that shape, far more than
    // the column needs to stand in double curvature. Once the mode gains a fair share of the second-order deflection,
    // the tangents are asked. Where the column buckles under them, every point of a section gets 5 % more than the
    // section's largest ratio, and the iteration starts again from the stiffness it began with. Where it stands, or
    // no steel can be added, the turn is not judged again.
    bool RestartsBeforeTurning(double steelLimit) {
        if (turnJudged_ || iteration_.count == 0 || watchedPlanes_.size() == 0) return false;
        // The state of the first analysis after the start decides whether the column's own deflection excites the
        // mode; later states of a column that turns, or that is raised for an unstable analysis, have other modes.
        const bool firstChecked = iteration_.count == 1;
        bool turning = false;
        FixedList<Plane, 2> watched;
        for (Plane plane : watchedPlanes_) {
            const ModeTurn turn = TurnIntoFirstMode(block_, work_, plane);
            turning |= turn == ModeTurn::Turning;
            if (turn != ModeTurn::Excited || !firstChecked) watched.Add(plane);
        }
        watchedPlanes_ = watched;
        if (!turning) return false;
        const PerPlane<bool> unstable = UnstableUnderTangents(block_, work_, steelLimit);
        if (!(unstable.x || unstable.y) || !RaiseToLevel()) {
            turnJudged_ = true;
            return false;
        }
        for (int i = 0; Segment & segment : work_.segments) {
            for (SubSegment& subSegment : segment.subSegments) {
                subSegment.stiffness = start_[i].stiffness;
                subSegment.curvatureOffset = start_[i].curvatureOffset;
                subSegment.flexibilityTilt = start_[i].flexibilityTilt;
                ++i;
            }
        }
        return true;
    }

    // The stiffness that the iteration begins with, and the planes in which every section is its own mirror image: a
    // turn is watched for in these.
    void KeepStart() {
        start_ = {};
        for (const Segment& segment : work_.segments) {
            for (const SubSegment& subSegment : segment.subSegments) {
                start_.Add({subSegment.stiffness, subSegment.curvatureOffset, subSegment.flexibilityTilt});
            }
        }
        watchedPlanes_ = {};
        for (Plane plane : work_.planes) {
            const auto mirrored = [&](const Segment& segment) { return IsMirrored(work_.SectionOf(segment), plane); };
            if (std::ranges::all_of(work_.segments, mirrored)) watchedPlanes_.Add(plane);
        }
    }

    // A settled column that buckles under its tangents buckles as a whole. Every point of a section gets 5 % more
    // than the section's largest ratio in the column, and keeps it; from then on the tangents are checked, and the
    // steel raised so, at every step until the column settles and stands. Waiting for it to settle again after each
    // raise would let it drift into the shape that it buckles into and keep the steel of that passage. Nothing when
    // the column stands or is raised; the instability when every point is at its maximum.
    std::optional<KernelError> RaiseWhereTangentsBuckle(double steelLimit) {
        const PerPlane<bool> unstable = UnstableUnderTangents(block_, work_, steelLimit);
        if (!unstable.x && !unstable.y) return std::nullopt;
        checksTangents_ = true;
        iteration_.converged = false;
        if (RaiseToLevel()) return std::nullopt;
        SetCode(block_, block_.resultCount - 1, PointCode::MaximumExceeded);
        return unstable.x ? KernelError::UnstableX : KernelError::UnstableY;
    }

    // Every point of a reinforced section gets 5 % more than the section's largest ratio in the column, and keeps it.
    // False when every point is at its maximum.
    bool RaiseToLevel() {
        std::array<float, kMaxSections> level{};
        for (const Segment& segment : work_.segments) {
            for (int point = segment.firstPoint; point <= segment.LastPoint(); ++point) {
                level[segment.sectionIndex] = std::max(level[segment.sectionIndex], RatioAt(point));
            }
        }
        bool raised = false;
        for (const Segment& segment : work_.segments) {
            if (!work_.SectionOf(segment).IsReinforced()) continue;
            const float maximum = block_.maxReinfRatio[segment.sectionIndex];
            const float more =
                std::min(std::max(level[segment.sectionIndex] * kRaiseFactor, kFirstTangentRatio), maximum);
            for (int point = segment.firstPoint; point <= segment.LastPoint(); ++point) {
                float& ratio = block_.resReinfRatio[work_.pointCount + point];
                raised |= more > ratio;
                ratio = work_.previousRatio[point] = work_.lastAcceptedRatio[point] = std::max(ratio, more);
            }
        }
        return raised;
    }

    float RatioAt(int point) const { return block_.resReinfRatio[work_.pointCount + point]; }

    static KernelError AtStart(KernelError instability) {
        return instability == KernelError::UnstableX ? KernelError::UnstableAtStartX : KernelError::UnstableAtStartY;
    }

    double SteelLimit() const {
        const double limit = std::abs(block_.epsSteelSecondOrder) * kPerMille;
        if (block_.epsSteelSecondOrder > 0 || iteration_.count <= kStepsBeforeYieldLimit) return limit;
        return std::min(limit, DesignLaws(block_, limit).steel.YieldStrain());
    }

    double Damping(bool monotonic) const {
        if (iteration_.count > 2 && monotonic) return 1.5;
        if (iteration_.count >= 100) return 6;
        return iteration_.count >= 8 ? 2.5 : 2;
    }

    bool RatiosAreFinite() const {
        const std::span ratios(block_.resReinfRatio + work_.pointCount, work_.pointCount);
        return std::ranges::all_of(ratios, [](float ratio) { return std::isfinite(ratio); });
    }

    // Nothing when a point has no regular design.
    std::optional<double> SteelVolume() const {
        double volume = 0;
        for (const Segment& segment : work_.segments) {
            for (int point = segment.firstPoint; point <= segment.LastPoint(); ++point) {
                const int p = work_.pointCount + point;
                if (CodeAt(block_, p) > PointCode::Minimum) return std::nullopt;
                if (point < segment.LastPoint() && block_.resReinfRatio[p] > 0) {
                    volume += segment.SubLength() * work_.SectionOf(segment).SteelArea(block_.resReinfRatio[p]);
                }
            }
        }
        return volume;
    }

    void RecordIfBest() {
        const auto volume = SteelVolume();
        if (!volume || (iteration_.best && iteration_.best->steelVolume <= *volume)) return;
        iteration_.best = RecordedIteration{iteration_.count, *volume};
        ForEachRecordedValue([](auto& recorded, auto& result) { recorded = result; });
    }

    KernelError GiveUp() {
        if (!iteration_.best) return KernelError::NoConvergence;
        ForEachRecordedValue([](auto& recorded, auto& result) { result = recorded; });
        return KernelError::NoConvergenceBestReturned;
    }

    template <class Action>
    void ForEachRecordedValue(Action action) {
        for (int point = 0; point < work_.pointCount; ++point) {
            PointRecord& record = iteration_.best->points[point];
            const int p = work_.pointCount + point;
            action(record.ratio, block_.resReinfRatio[p]);
            action(record.mx, block_.resMx[p]);
            action(record.my, block_.resMy[p]);
            action(record.qx, block_.resQx[p]);
            action(record.qy, block_.resQy[p]);
            action(record.wx, block_.resWx[p]);
            action(record.wy, block_.resWy[p]);
            action(record.code, block_.pointReinfCode[p]);
            action(record.steelStrain, block_.resEpsS[point]);
            action(record.concreteStrain, block_.resEpsC[point]);
            action(record.axisAngle, block_.resAxisAngle[point]);
        }
    }

    ColumnKernelBlock& block_;
    WorkArea& work_;
    Iteration& iteration_;
    StiffnessPassOutcome lastPass_;
    bool overloadedBefore_ = false;
    bool triedAtMaximum_ = false;
    bool fellBackToBest_ = false;
    bool checksTangents_ = false;  // at every step, since the column buckled under them
    bool turnJudged_ = false;      // a turn into the first mode, found stable under the tangents or at the maximum
    int stepsBeforeStart_ = 0;     // of the iteration before it last started again
    struct StartStiffness {
        PerPlane<double> stiffness;
        PerPlane<double> curvatureOffset;
        PerPlane<double> flexibilityTilt;
    };
    FixedList<StartStiffness, kMaxSegments * kMaxDivisions> start_;
    FixedList<Plane, 2> watchedPlanes_;
};

}  // namespace

KernelError IterateSecondOrder(ColumnKernelBlock& block, WorkArea& work) {
    return SecondOrderIteration(block, work).Run();
}

}  // namespace colsolver
