// The forces of a rectangle or polygon under a strain plane.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "colsolver/incl/Materials.h"
#include "colsolver/incl/Section.h"

namespace colsolver {

// Coordinates u along and v across a neutral axis. The compressed edge is the least v: at angle 0 the side y < 0,
// at 90° the side x > 0. Depths are measured from that edge.
//
// A frame belongs to the section that it was made for: it holds the coordinates of its corners and bars, which every
// strain plane tried at this angle needs again. Turning it in place spares the copy of them.
struct AxisFrame {
    // A frame that is yet to be turned to its first angle, which no angle equals.
    AxisFrame() = default;
    AxisFrame(const Section& section, double axisAngle) { Turn(section, axisAngle); }

    void Turn(const Section& section, double axisAngle);

    double U(Point point) const { return point.x * cosine + point.y * sine; }
    double V(Point point) const { return point.y * cosine - point.x * sine; }
    // The v of a neutral axis at this multiple of the effective depth.
    double AxisAt(double relativeDepth) const { return edge + relativeDepth * deepestBar; }
    bool BarsAreInside() const { return shallowestBar > 0 && shallowestBar <= deepestBar && deepestBar < depth; }

    double angle = std::numeric_limits<double>::quiet_NaN();
    double sine = 0;
    double cosine = 0;
    double edge = 0;
    double depth = 0;
    double deepestBar = 0;  // the effective depth
    double shallowestBar = 0;

    struct Coordinates {
        double u;
        double v;
    };
    // In the order of the outline's corners, and the v of the bars in the order of the bars; entries beyond their
    // counts are not set.
    std::array<Coordinates, kMaxOutlinePoints> corners;
    std::array<double, kMaxBars> barV;
};

// A relative depth of the neutral axis that stands for uniform compression; its negative for uniform tension.
inline constexpr double kAxisAtInfinity = 1e10;

// The ultimate strain plane (EC2 4.3.1.2) with its neutral axis at relativeDepth, all strains multiplied by scale.
struct StrainPlane {
    double relativeDepth = 0;
    double scale = 1;
};

struct SectionState {
    Forces forces;
    double relativeDepth = 0;  // raised to where every bar yields in tension, since nothing changes beyond
    double steelStrain = 0;    // of the deepest bar
    double edgeStrain = 0;     // of the compressed edge; 0 when the whole section is in tension
    double farEdgeStrain = 0;  // of the edge across from it
    double curvature = 0;
};

// Nothing when the non-linear law is strained up to its pole.
std::optional<SectionState> innsch(const Section& section, const SectionLaws& laws, double steelArea,
                                   const AxisFrame& frame, StrainPlane plane);

// The strain of the edge across from the compressed one under the plane, as innsch takes it.
double FarEdgeStrain(const SectionLaws& laws, const AxisFrame& frame, StrainPlane plane);

// The same for a polygon, whose bars are checked: also nothing when one lies outside across the axis.
std::optional<SectionState> innsgr(const Section& section, const SectionLaws& laws, double steelArea,
                                   const AxisFrame& frame, StrainPlane plane);

// innsch or innsgr, by the kind of the section.
inline std::optional<SectionState> StateOf(const Section& section, const SectionLaws& laws, double steelArea,
                                           const AxisFrame& frame, StrainPlane plane) {
    return (section.kind == SectionKind::Rectangle ? innsch : innsgr)(section, laws, steelArea, frame, plane);
}

// Adds the force of one bar.
inline void schsta(const Steel& steel, Point position, double area, double strain, Forces& forces) {
    const double force = steel.Stress(strain) * area;
    forces.n += force;
    forces.mx += force * position.y;
    forces.my -= force * position.x;
}

// The concrete is integrated along the outline (Green's theorem), stretch by stretch. Over a stretch the shortening
// runs linearly from η = start to η = end, in units of the law's peak strain. These routines give ∫(σ/fc)·τⁿ dτ for
// n = 0, 1, 2, with τ from 0 to 1 along the stretch and compression positive.
using StressMoments = std::array<double, 3>;

// The parabola.
inline StressMoments schbe1(double start, double end) {
    const double rise = end - start;
    const double c0 = start * (2 - start);
    const double c1 = 2 * rise * (1 - start);
    const double c2 = -rise * rise;
    return {c0 + c1 / 2 + c2 * (1.0 / 3), c0 / 2 + c1 * (1.0 / 3) + c2 / 4, c0 * (1.0 / 3) + c1 / 4 + c2 * 0.2};
}

// The plateau.
inline StressMoments schbe2() { return {1.0, 1.0 / 2, 1.0 / 3}; }

// The non-linear law with the factor k. Nothing when its denominator is not positive.
std::optional<StressMoments> schbe3(double k, double start, double end);

}  // namespace colsolver
