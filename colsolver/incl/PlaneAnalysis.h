// The column in one bending plane: transfer matrices along each segment, the stiffness method between the nodes.
//
// The state at a point is (deflection, slope, transverse force, bending moment); results carry the last two with the
// opposite sign. The unknowns of a node are its negated deflection and slope.
#pragma once

#include <optional>

#include "colsolver/incl/Basics.h"
#include "colsolver/incl/ColumnKernelBlock.h"

namespace colsolver {

// A field whose flexibility runs linearly along it is taken as its two halves, each with a constant flexibility this
// share of the tilt below and above the mean. With a third either side the halves have the linear course's first
// moment of the flexibility about the middle, so that under a constant moment the field's ends turn and move as the
// linear course has them.
inline constexpr double kHalfTilt = 1.0 / 3;

// A sub-segment with its loads.
struct Field {
    double length = 0;
    double axialForce = 0;
    double stiffness = 0;
    double imposedCurvature = 0;
    // The flexibility 1 / stiffness runs linearly along the field, by this share of its mean from the start to the end.
    double flexibilityTilt = 0;
    double inclination = 0;  // of the pre-deformation; positive when the upper end leans out
    // Of the pre-deformation's bulge over the chord that the inclination gives: it stays 0 at both ends of the field.
    // The curvature runs linearly along the field, from preCurvature − preCurvatureRise/2 to preCurvature +
    // preCurvatureRise/2.
    double preCurvature = 0;
    double preCurvatureRise = 0;
    double lineLoadAtStart = 0;
    double lineLoadAtEnd = 0;
};

// A segment.
struct Member {
    FixedList<Field, kMaxDivisions> fields;
    double offsetMoment = 0;  // axial force times the step of the axis at the lower end
};

struct Freedom {
    double support = kFreeSupport;
    double load = 0;     // has no effect at the last node
    double imposed = 0;  // has an effect only on a rigid support
};

struct Node {
    Freedom translation;
    Freedom rotation;
};

struct PlaneSystem {
    FixedList<Member, kMaxSegments> members;
    FixedList<Node, kMaxSegments + 1> nodes;
};

struct PointResult {
    double preDeformation = 0;  // measured from the foot
    double deflection = 0;      // including the pre-deformation
    double shear = 0;
    double moment = 0;
};

struct PlaneSolution {
    bool stable = true;
    FixedList<PointResult, kMaxPoints> points;
    FixedList<MomentCourse, kMaxSegments * kMaxDivisions> fields;  // the moment along each field, as in the points
};

// Solves the plane, also when it is unstable. Nothing when a segment's end relations are singular.
std::optional<PlaneSolution> schnlo(const PlaneSystem& system);

using Vector4 = std::array<double, 4>;
using Matrix4 = std::array<Vector4, 4>;

// An affine map of the state: four columns for the start state and a fifth for the loads.
using Transfer = std::array<std::array<double, 5>, 4>;
inline constexpr int kLoadColumn = 4;

// Transfer over one field, exact for a constant compression. Tension is taken as no axial force.
Transfer abma4(const Field& field);

// The slopes of the field's pre-deformation bulge at its start and its end. The elastic line carries the bulge inside
// the field, so that its slope there is the state's plus these.
inline double StartBulgeSlope(const Field& field) {
    return (-field.preCurvature / 2 + field.preCurvatureRise / 12) * field.length;
}
inline double EndBulgeSlope(const Field& field) {
    return (field.preCurvature / 2 + field.preCurvatureRise / 12) * field.length;
}

// The transfer over `first` and then over `second`.
Transfer matrm4(const Transfer& second, const Transfer& first);

// Solves a·x = b for the five columns of b. Nothing when a is singular.
std::optional<Transfer> gausj4(Matrix4 a, Transfer b);

// End forces = stiffness · unknowns of both end nodes - load.
struct Element {
    Matrix4 stiffness{};
    Vector4 load{};
};

std::optional<Element> stama(const Member& member);
// The same from the transfers of the member's fields, in their order.
std::optional<Element> stama(const Member& member, const Transfer* fieldTransfers);

// A symmetric band matrix: rows[r][b] is the entry (r, r + b).
struct BandMatrix {
    static constexpr int kBandwidth = 4;
    static constexpr int kMaxSize = 2 * (kMaxSegments + 1);
    using Vector = std::array<double, kMaxSize>;

    int size = 0;
    std::array<std::array<double, kBandwidth>, kMaxSize> rows{};
};

// Decomposes in place without pivoting. True when every pivot is positive.
bool tria(BandMatrix& matrix);

// Replaces the right-hand side by the solution.
void backs(const BandMatrix& decomposed, BandMatrix::Vector& values);

}  // namespace colsolver
