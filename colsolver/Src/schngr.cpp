#include "colsolver/incl/Loads.h"
#include "colsolver/incl/PlaneAnalysis.h"

namespace colsolver {
namespace {

constexpr double kThermalExpansion = 1e-5;  // [1/K]

class SystemBuilder {
public:
    SystemBuilder(const ColumnKernelBlock& block, const WorkArea& work, Plane plane)
        : block_(block), work_(work), plane_(plane), inX_(plane == Plane::X) {}

    // The column under a unit transverse line load over its whole length and nothing else.
    const PlaneSystem& BuildUnderUnitLoad() {
        Build();
        for (Member& member : system_.members) {
            member.offsetMoment = 0;
            for (Field& field : member.fields) {
                field = {.length = field.length,
                         .axialForce = field.axialForce,
                         .stiffness = field.stiffness,
                         .flexibilityTilt = field.flexibilityTilt};
                field.lineLoadAtStart = field.lineLoadAtEnd = 1;
            }
        }
        for (Node& node : system_.nodes) node.translation.load = node.rotation.load = 0;
        for (Node& node : system_.nodes) node.translation.imposed = node.rotation.imposed = 0;
        return system_;
    }

    const PlaneSystem& Build() {
        AddNode(block_.baseSpring[inX_ ? 0 : 1], block_.baseSpring[inX_ ? 3 : 2]);
        for (int i = 0; i < work_.segments.size(); ++i) {
            AddMember(i);
            AddNode((inX_ ? block_.nodeSpringX : block_.nodeSpringY)[i],
                    (inX_ ? block_.nodeSpringRotY : block_.nodeSpringRotX)[i]);
        }
        for (int l = 0; l < block_.loadCount; ++l) {
            const Load load = LoadAt(block_, l, work_.stage);
            if (load.Acts()) AddLoad(load);
        }
        AddPreDeformationCurvature();
        return system_;
    }

private:
    void AddNode(double translationSupport, double rotationSupport) {
        system_.nodes.Add({{translationSupport}, {rotationSupport}});
    }

    void AddMember(int index) {
        const Segment& segment = work_.segments[index];
        Member& member = system_.members.Add();
        member.offsetMoment = segment.endAxialForce * AxisStepBelow(index);
        for (const SubSegment& subSegment : segment.subSegments) {
            member.fields.Add({.length = segment.SubLength(),
                               .axialForce = subSegment.axialForce,
                               .stiffness = subSegment.stiffness[plane_],
                               .imposedCurvature = subSegment.curvatureOffset[plane_],
                               .flexibilityTilt = subSegment.flexibilityTilt[plane_],
                               .inclination = subSegment.preInclination[plane_]});
        }
    }

    // The block measures every axis from the first segment; the moment comes from the step between neighbours.
    double AxisStepBelow(int segment) const {
        if (segment == work_.segments.size() - 1) return 0;
        const float* offsets = inX_ ? block_.segmentOffsetX : block_.segmentOffsetY;
        return double{offsets[segment]} - (segment > 0 ? offsets[segment - 1] : 0);
    }

    void AddLoad(const Load& load) {
        switch (load.kind) {
            case LoadKind::Horizontal:
            case LoadKind::Moment:
            case LoadKind::ImposedX:
            case LoadKind::ImposedY:
                for (int i = load.first; i <= load.last; ++i) AddNodeLoad(load, system_.nodes[i]);
                break;
            case LoadKind::LineX:
            case LoadKind::LineY:
                if (inX_ == (load.kind == LoadKind::LineX)) AddLineLoad(load);
                break;
            case LoadKind::Temperature: AddTemperature(load); break;
            case LoadKind::Inclination:
            case LoadKind::Bow:
                if (TakesPreDeformationLoads()) AddPreDeformation(load);
                break;
            case LoadKind::Vertical:
            case LoadKind::LineZ:
            case LoadKind::Unknown: break;
        }
    }

    void AddNodeLoad(const Load& load, Node& node) const {
        if (load.kind == LoadKind::Horizontal) {
            node.translation.load += load.ValueIn(plane_);
        } else if (load.kind == LoadKind::Moment) {
            node.rotation.load += inX_ ? -load.value2 : load.value1;
        } else if (inX_ == (load.kind == LoadKind::ImposedX)) {
            node.translation.imposed -= load.value1;
        } else {
            node.rotation.imposed += inX_ ? -load.value2 : load.value2;
        }
    }

    // Calls action(field, start, end) with the field's ends as fractions of the loaded length.
    template <class Action>
    void ForEachField(const Load& load, Action action) {
        const double length = LengthOf(work_, load.first, load.last);
        double start = 0;
        for (int i = load.first; i <= load.last; ++i) {
            for (Field& field : system_.members[i].fields) {
                const double end = start + field.length / length;
                action(field, start, end);
                start = end;
            }
        }
    }

    void AddLineLoad(const Load& load) {
        ForEachField(load, [&](Field& field, double start, double end) {
            field.lineLoadAtStart += load.value1 + (load.value2 - load.value1) * start;
            field.lineLoadAtEnd += load.value1 + (load.value2 - load.value1) * end;
        });
    }

    void AddTemperature(const Load& load) {
        for (int i = load.first; i <= load.last; ++i) {
            const double depth = work_.SectionOf(work_.segments[i]).Extent(plane_);
            for (Field& field : system_.members[i].fields) {
                field.imposedCurvature -= kThermalExpansion * load.ValueIn(plane_) / depth;
            }
        }
    }

    // The first order ignores them, and after a creep run the pre-deformation contains them.
    bool TakesPreDeformationLoads() const {
        return work_.stage == Stage::Creep || (work_.stage == Stage::SecondOrder && block_.creepConsidered == 0);
    }

    void AddPreDeformation(const Load& load) {
        const double value = load.ValueIn(plane_);
        const auto bow = [value](double position) { return 4 * value * position * (1 - position); };
        ForEachField(load, [&](Field& field, double start, double end) {
            field.inclination += load.kind == LoadKind::Bow ? (bow(start) - bow(end)) / field.length : value;
        });
    }

    // The inclinations give the pre-deformation as a polygon through its ordinates at the points, but the shape that it
    // stands for (the first-order deflection, the creep deflection, a bow) is smooth, and the axial force acts on its
    // bulge over each chord too. Its curvature runs linearly along each field, as a cubic's does, so that a cubic line
    // is met exactly whatever the lengths of the fields.
    void AddPreDeformationCurvature() {
        constexpr int kMaxFields = kMaxSegments * kMaxDivisions;
        Field* fields[kMaxFields];  // every entry that is read is written first
        int count = 0;
        for (Member& member : system_.members) {
            for (Field& field : member.fields) fields[count++] = &field;
        }
        if (count < 2) return;
        double position[kMaxFields + 1];
        position[0] = 0;
        for (int j = 1; j <= count; ++j) position[j] = position[j - 1] + fields[j - 1]->length;
        // The kink over the mean length is the second divided difference of the ordinates: a cubic's curvature at the
        // mean position of the three points, which lies off the inner point where the fields beside it differ.
        double curvature[kMaxFields];
        double at[kMaxFields];
        for (int j = 1; j < count; ++j) {
            const double span = (fields[j - 1]->length + fields[j]->length) / 2;
            curvature[j] = (fields[j - 1]->inclination - fields[j]->inclination) / span;
            at[j] = (position[j - 1] + position[j] + position[j + 1]) / 3;
        }
        // With two fields there is one such value, and both take it.
        if (count == 2) {
            for (Field* field : {fields[0], fields[1]}) field->preCurvature = curvature[1];
            return;
        }
        // Each field takes the curvature at its middle, on the line through the two of these either side of it (the
        // first or last two at the column's ends); a cubic's curvature is linear, and its mean over a field is the
        // value halfway.
        int below = 1;
        for (int j = 0; j < count; ++j) {
            const double middle = (position[j] + position[j + 1]) / 2;
            while (below + 2 < count && at[below + 1] < middle) ++below;
            const double rise = (curvature[below + 1] - curvature[below]) / (at[below + 1] - at[below]);
            fields[j]->preCurvature = curvature[below] + rise * (middle - at[below]);
            fields[j]->preCurvatureRise = rise * fields[j]->length;
        }
    }

    const ColumnKernelBlock& block_;
    const WorkArea& work_;
    Plane plane_;
    bool inX_;
    PlaneSystem system_;
};

bool IsFirstAnalysisWithPreDeformation(const ColumnKernelBlock& block, const WorkArea& work) {
    if (block.creepConsidered != 0) return work.stage == Stage::Creep;
    return work.stage == Stage::SecondOrder && work.iteration.count == 0;
}

}  // namespace

ColumnOutcome schngr(ColumnKernelBlock& block, WorkArea& work, Plane plane) {
    const auto solution = schnlo(SystemBuilder(block, work, plane).Build());
    if (!solution) return {.error = KernelError::SingularSegment};

    const bool inX = plane == Plane::X;
    float* const moments = inX ? block.resMy : block.resMx;
    float* const shears = inX ? block.resQx : block.resQy;
    float* const deflections = inX ? block.resWx : block.resWy;
    float* const preDeformations = inX ? block.resWvx : block.resWvy;
    const bool writesPreDeformation = IsFirstAnalysisWithPreDeformation(block, work);

    ColumnOutcome outcome{.unstable = !solution->stable};
    for (int point = 0; point < work.pointCount; ++point) {
        const PointResult& result = solution->points[point];
        const int p = work.PointOffset() + point;
        const double moment = inX ? result.moment : -result.moment;
        outcome.momentsMoved |= std::abs(moment) > 1 && std::abs(moment - moments[p]) > 0.1 * std::abs(moment);
        moments[p] = static_cast<float>(moment);
        shears[p] = static_cast<float>(-result.shear);
        deflections[p] = static_cast<float>(result.deflection);
        if (writesPreDeformation) preDeformations[point] = static_cast<float>(result.preDeformation);
        for (float value : {block.resN[p], moments[p], shears[p], deflections[p]}) {
            if (!std::isfinite(value)) outcome.error = KernelError::NotFinite;
        }
    }
    int field = 0;
    for (Segment& segment : work.segments) {
        for (SubSegment& subSegment : segment.subSegments) {
            MomentCourse course = solution->fields[field++];
            if (!inX) course = {-course.start, -course.end, -course.startSlope, -course.endSlope};
            subSegment.moment[plane] = course;
        }
    }
    return outcome;
}

std::optional<FixedList<double, kMaxPoints>> DeflectionUnderUnitLoad(const ColumnKernelBlock& block,
                                                                     const WorkArea& work, Plane plane) {
    const auto solution = schnlo(SystemBuilder(block, work, plane).BuildUnderUnitLoad());
    if (!solution) return std::nullopt;
    FixedList<double, kMaxPoints> deflections;
    for (int point = 0; point < work.pointCount; ++point) deflections.Add(solution->points[point].deflection);
    return deflections;
}

bool IsStable(const ColumnKernelBlock& block, const WorkArea& work, Plane plane) {
    const auto solution = schnlo(SystemBuilder(block, work, plane).Build());
    return solution && solution->stable;
}

KernelError AnalysePlanes(ColumnKernelBlock& block, WorkArea& work) {
    KernelError instability = KernelError::None;
    for (Plane plane : work.planes) {
        const ColumnOutcome outcome = schngr(block, work, plane);
        if (outcome.error != KernelError::None) return outcome.error;
        if (outcome.unstable) instability = plane == Plane::X ? KernelError::UnstableX : KernelError::UnstableY;
        // An unstable X plane marks the Y plane too.
        if (instability != KernelError::None) work.iteration.unstable[plane] = true;
        if (outcome.momentsMoved) work.iteration.converged = false;
    }
    return instability;
}

}  // namespace colsolver
