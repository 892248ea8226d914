#include <algorithm>

#include "colsolver/incl/Design.h"
#include "colsolver/incl/Loads.h"

namespace colsolver {
namespace {

class ColumnRun {
public:
    ColumnRun(ColumnKernelBlock& block, FlexibilityAlong flexibilityAlong) : block_(block) {
        work_.flexibilityAlong = flexibilityAlong;
    }

    KernelError Run() {
        if (const auto error = SetUp(); error != KernelError::None) return error;
        if (const auto error = AnalyseFirstOrder(); error != KernelError::None) return error;
        if (block_.methodFlag == 1) return KernelError::None;

        bemssg(block_, work_, block_.epsSteelFirstOrder * kPerMille);
        if (!TakeStartRatios() || !std::isfinite(block_.creepCoefficient)) return KernelError::NotFinite;
        ugwaus(block_.imperfection, block_.resWx, block_.resWy, work_);
        if (HasCreep()) {
            if (const auto error = AddCreepDeformation(); error != KernelError::None) return error;
        }

        BeginStage(Stage::SecondOrder);
        if (const auto error = IterateSecondOrder(block_, work_); error != KernelError::None) {
            settled_ = error != KernelError::NoConvergence && error != KernelError::NoConvergenceBestReturned;
            return error;
        }
        return CheckPointCodes();
    }

    // False where the second-order iteration ended without convergence; a section that cannot be designed does not
    // count.
    bool Settled() const { return settled_; }

private:
    KernelError SetUp() {
        std::fill_n(block_.sectionArea, block_.sectionCount, 0.0f);
        if (block_.bendingPlane != 'Y') work_.planes.Add(Plane::X);
        if (block_.bendingPlane != 'X') work_.planes.Add(Plane::Y);

        for (int i = 0; i < block_.segmentCount; ++i) {
            Segment& segment = work_.segments.Add();
            segment.sectionIndex = block_.segmentSection[i] - 1;
            segment.firstPoint = work_.pointCount;
            segment.length = block_.segmentLength[i];
            for (int j = 0; j < block_.segmentDivisions[i]; ++j) segment.subSegments.Add();
            work_.pointCount += segment.Divisions() + 1;
            work_.subSegmentCount += segment.Divisions();
            if (const auto error = LoadSection(segment.sectionIndex); error != KernelError::None) return error;
        }
        return KernelError::None;
    }

    // Each section is read once, so that the catalogue cannot change under a run.
    KernelError LoadSection(int index) {
        if (work_.sections[index].area > 0) return KernelError::None;
        const auto section = qwerte(block_, index);
        if (!section) return KernelError::CatalogUnreadable;
        if (!FitsSinglePrecision(*section) || !IsWithinSectionRange(*section)) return KernelError::SectionOutOfRange;
        work_.sections[index] = *section;
        block_.sectionArea[index] = static_cast<float>(section->area);
        return KernelError::None;
    }

    void BeginStage(Stage stage) {
        work_.stage = stage;
        norkra(block_, work_);
        for (int point = 0; point < work_.pointCount; ++point) ResetPoint(point);
        for (Segment& segment : work_.segments) {
            for (int j = 0; j < segment.Divisions(); ++j) {
                const double modulus = block_.Ecm * kMegapascal * StiffnessFactor(segment, j);
                SubSegment& subSegment = segment.subSegments[j];
                subSegment.flexibilityTilt = {};
                for (Plane plane : work_.planes) {
                    subSegment.stiffness[plane] = modulus * work_.SectionOf(segment).Inertia(plane);
                }
            }
        }
    }

    void ResetPoint(int point) {
        const bool firstOrder = work_.stage == Stage::FirstOrder;
        const int p = work_.PointOffset() + point;
        std::copy_n(firstOrder ? "I " : "II", 2, block_.pointCode[p]);
        SetCode(block_, p, PointCode::Required);
        block_.resReinfRatio[p] = kNotDesigned;
        block_.resMx[p] = block_.resMy[p] = block_.resQx[p] = block_.resQy[p] = 0;
        block_.resWx[p] = block_.resWy[p] = block_.resWvx[p] = block_.resWvy[p] = 0;
        if (!firstOrder) block_.resEpsS[point] = block_.resEpsC[point] = block_.resAxisAngle[point] = 0;
    }

    // A stage starts with the gross sections; the creep run takes an estimate from the reinforcement known so far.
    double StiffnessFactor(const Segment& segment, int subSegment) const {
        if (work_.stage != Stage::Creep || !work_.SectionOf(segment).IsReinforced()) return 1;
        const int point = segment.firstPoint + subSegment;
        const double ratio =
            std::max({block_.resReinfRatio[point], block_.resReinfRatio[point + 1], work_.previousRatio[point]});
        return 0.6 + 0.2 * ratio;
    }

    KernelError AnalyseFirstOrder() {
        BeginStage(Stage::FirstOrder);
        return AnalysePlanes(block_, work_);
    }

    // False when a ratio of the first order or a start ratio is not finite. The iteration never goes below a start
    // ratio, so one above the section's maximum would give a ratio beyond it without a failure.
    bool TakeStartRatios() {
        for (const Segment& segment : work_.segments) {
            if (!work_.SectionOf(segment).IsReinforced()) continue;
            const float maximum = block_.maxReinfRatio[segment.sectionIndex];
            for (int point = segment.firstPoint; point <= segment.LastPoint(); ++point) {
                work_.previousRatio[point] = std::min(block_.startReinfRatio[point], maximum);
                if (!std::isfinite(block_.startReinfRatio[point]) || !std::isfinite(block_.resReinfRatio[point])) {
                    return false;
                }
            }
        }
        return true;
    }

    // An inclination or a bow counts whole in the creep run, whatever its creep factor, so only the other loads decide
    // whether anything creeps.
    bool HasCreep() const {
        if (!(block_.creepCoefficient > 0)) return false;
        for (int index = 0; index < block_.loadCount; ++index) {
            const LoadKind kind = LoadAt(block_, index, Stage::Creep).kind;
            if (kind != LoadKind::Inclination && kind != LoadKind::Bow && block_.loadFactor2[index] > 0) return true;
        }
        return false;
    }

    // Part of the second-order deflection under the sustained loads becomes pre-deformation.
    KernelError AddCreepDeformation() {
        const double creep = block_.creepCoefficient;
        if (creep >= kCreepPole) return KernelError::CreepOutOfRange;
        block_.creepConsidered = 1;
        BeginStage(Stage::Creep);
        if (const auto error = AnalysePlanes(block_, work_); error != KernelError::None) return error;

        const double factor = 0.8 * creep / (4 - 0.4 * creep);
        for (int point = 0; point < work_.pointCount; ++point) {
            const int p = work_.pointCount + point;
            block_.resWkx[point] = static_cast<float>(block_.resWvx[point] + factor * block_.resWx[p]);
            block_.resWky[point] = static_cast<float>(block_.resWvy[point] + factor * block_.resWy[p]);
        }
        ugwaus(kUnscaled, block_.resWkx, block_.resWky, work_);
        return KernelError::None;
    }

    KernelError CheckPointCodes() const {
        KernelError error = KernelError::None;
        for (int p = 0; p < block_.resultCount; ++p) {
            if (CodeAt(block_, p) == PointCode::NoSolution) return KernelError::NoConvergence;
            if (CodeAt(block_, p) == PointCode::MaximumExceeded) error = KernelError::MaximumReinforcementExceeded;
        }
        return error;
    }

    ColumnKernelBlock& block_;
    WorkArea work_;
    bool settled_ = true;
};

}  // namespace

KernelError plrtue(ColumnKernelBlock& block) {
    block.creepConsidered = 0;
    if (const auto error = CheckBlock(block); error != KernelError::None) return error;
    // Where the iteration with the flexibility running along each sub-segment finds no convergence, as on some slender
    // columns under little compression whose sections crack along them, the column is run again with one flexibility
    // per sub-segment.
    const ColumnKernelBlock given = block;
    ColumnRun tilted(block, FlexibilityAlong::Tilted);
    KernelError error = tilted.Run();
    if (!tilted.Settled()) {
        block = given;
        error = ColumnRun(block, FlexibilityAlong::Constant).Run();
    }
    if (error == KernelError::None && !AreResultsFinite(block)) return KernelError::NotFinite;
    return error;
}

}  // namespace colsolver
