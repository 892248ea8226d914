// The work area of one run: the column as the routines share it, and the state of the second-order iteration.
#pragma once

#include <optional>

#include "colsolver/incl/Section.h"

namespace colsolver {

struct SubSegment {
    double axialForce = 0;  // mean value; 0 in the first order
    // The linearised moment-curvature law: curvature = moment / stiffness + curvatureOffset.
    PerPlane<double> stiffness;
    PerPlane<double> curvatureOffset;
    // 1 / stiffness runs linearly along the sub-segment, by this share of its mean from the start to the end.
    PerPlane<double> flexibilityTilt;
    PerPlane<double> preInclination;  // from the imperfection and from creep
    PerPlane<MomentCourse> moment;    // of the last analysis: My in the X plane, Mx in the Y plane
};

struct Segment {
    int sectionIndex = 0;
    int firstPoint = 0;  // sub-segment j runs from point firstPoint + j to the next
    double length = 0;
    double endAxialForce = 0;
    FixedList<SubSegment, kMaxDivisions> subSegments;

    int Divisions() const { return subSegments.size(); }
    int LastPoint() const { return firstPoint + Divisions(); }
    double SubLength() const { return length / Divisions(); }
};

// The analyses of a run, in their order.
enum class Stage { FirstOrder, Creep, SecondOrder };

// The second-order results of one point, as the block holds them.
struct PointRecord {
    float ratio, mx, my, qx, qy, wx, wy, steelStrain, concreteStrain, axisAngle;
    std::int16_t code;
};

// The iteration with the least steel among those in which no sub-segment lost stiffness.
struct RecordedIteration {
    int count = 0;
    double steelVolume = 0;
    std::array<PointRecord, kMaxPoints> points{};
};

// An unstable column or an overloaded section has its ratio raised by this factor; the least ratio [%] gives it a
// start.
inline constexpr float kRaiseFactor = 1.05f;
inline constexpr float kLeastRaisedRatio = 0.05f;

struct Iteration {
    int count = 0;
    bool converged = false;
    bool afterRaise = false;  // the step before was unstable and raised every ratio
    double damping = 1.8;     // a step takes 1/damping of each change
    PerPlane<bool> unstable;  // since the last stiffness pass
    std::optional<RecordedIteration> best;
};

// Whether a sub-segment's flexibility runs along it, or is one value.
enum class FlexibilityAlong { Tilted, Constant };

struct WorkArea {
    std::array<Section, kMaxSections> sections;
    FixedList<Segment, kMaxSegments> segments;
    FixedList<Plane, 2> planes;  // those analysed, X first
    int pointCount = 0;          // of one order
    int subSegmentCount = 0;

    Stage stage = Stage::FirstOrder;
    FlexibilityAlong flexibilityAlong = FlexibilityAlong::Tilted;
    Iteration iteration;
    std::array<float, kMaxPoints> previousRatio{};  // the iteration does not go below these
    std::array<float, kMaxPoints> lastAcceptedRatio{};

    const Section& SectionOf(const Segment& segment) const { return sections[segment.sectionIndex]; }
    // Where the points of the current stage begin in the block's tables.
    int PointOffset() const { return stage == Stage::FirstOrder ? 0 : pointCount; }
};

inline Forces ForcesAt(const ColumnKernelBlock& block, int point) {
    return {block.resN[point], block.resMx[point], block.resMy[point]};
}

inline PointCode CodeAt(const ColumnKernelBlock& block, int point) {
    return static_cast<PointCode>(block.pointReinfCode[point]);
}

inline void SetCode(ColumnKernelBlock& block, int point, PointCode code) {
    block.pointReinfCode[point] = static_cast<std::int16_t>(code);
}

// The first reason why the block cannot be computed, or None.
KernelError CheckBlock(const ColumnKernelBlock& block);

// A whole run. Writes every result but errorCode, which it returns.
KernelError plrtue(ColumnKernelBlock& block);

// Repeats analysis, design and stiffness until they agree.
KernelError IterateSecondOrder(ColumnKernelBlock& block, WorkArea& work);

}  // namespace colsolver
