// A fibre model of a column bent in both planes, written from the laws of the general method alone, to check what the
// kernel designs for unsymmetric polygons and skew moments. It shares nothing with the kernel but the input numbers,
// and takes the laws of single fibres from the model in one plane (FibreColumn.h).
//
// Units: m, kN, kNm; strengths in N/mm² as in the block; strains plain (compression negative). A section's coordinates
// x and y run from its area centroid; its strain plane is ε = e0 + a·x + b·y, and its moments are the kernel's,
// Mx = ∫σ·y dA and My = −∫σ·x dA. The column works in its two planes of bending: the plane moments m = (My, −Mx) and
// the curvatures κ = (−a, −b), so that in either plane a positive moment compresses the positive side and curves the
// deflections (u, v), in +x and +y, as u'' = κu and v'' = κv along the column from its head.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "tests/colsolver/FibreColumn.h"

namespace fibremodel {

// A value in each plane of bending: [0] that of x (u), [1] that of y (v).
using PlanePair = std::array<double, 2>;

struct AreaFibre {
    double x = 0;
    double y = 0;
    double area = 0;  // of the concrete [m²]; of a bar, its share of the whole steel
};

struct SkewSection {
    std::vector<AreaFibre> concrete;
    std::vector<AreaFibre> bars;
    std::vector<std::array<double, 2>> corners;  // of the outline, about the centroid
    double area = 0;

    // An outline of corners (x, y) without the closing one, cut into cells of about this side; bars (x, y, share) in
    // the same coordinates.
    static SkewSection Polygon(const std::vector<std::array<double, 2>>& corners,
                               const std::vector<std::array<double, 3>>& bars, double cell);
    // Of the concrete about the centroid: ∫x² dA, ∫y² dA, ∫x·y dA.
    std::array<double, 3> Inertia() const;
};

struct StrainPlane {
    double e0 = 0, a = 0, b = 0;
    double At(double x, double y) const { return e0 + a * x + b * y; }
};

// The resultants of a strain plane, and the derivatives of (N, ∫σ·x dA, ∫σ·y dA) by (e0, a, b), row by row; the
// matrix is symmetric.
struct SkewResultants {
    double n = 0;
    double mx = 0;
    double my = 0;
    std::array<double, 9> tangent{};
    PlanePair PlaneMoments() const { return {my, -mx}; }
};

// The laws of the stiffness and of the design of the model in one plane (SectionLaws), on a section in skew bending
// with a steel ratio. Bars do not displace concrete.
class SkewLaws {
public:
    SkewLaws(const SkewSection& section, const Materials& materials, double ratio);

    SkewResultants Stiffness(const StrainPlane& plane, SectionLaws::State state) const;
    SkewResultants Design(const StrainPlane& plane) const;  // without the derivatives

    double CrackingStrain() const { return fibres_.CrackingStrain(); }
    double StiffnessModulus() const { return fibres_.StiffnessModulus(); }
    double SteelArea() const { return fibres_.SteelArea(); }
    const SkewSection& Shape() const { return section_; }
    const Materials& Material() const { return fibres_.Material(); }
    // The largest and the smallest strain of the plane over the outline.
    std::array<double, 2> StrainRange(const StrainPlane& plane) const;

private:
    const SkewSection& section_;
    Section gross_;  // the area alone, for the steel area of the laws below
    SectionLaws fibres_;
};

// The curvatures of a section under N and plane moments, and their derivatives by the moments at constant N,
// [i][j] = ∂κi/∂mj.
struct SkewCurvature {
    PlanePair k{};
    std::array<PlanePair, 2> flexibility{};
};

// What a column needs of its sections.
class SkewResponse {
public:
    virtual ~SkewResponse() = default;
    // Nothing when the section cannot carry the moments under N on the rising branch of its moment-curvature
    // relation, or only beyond the strain limits of the concrete.
    virtual std::optional<SkewCurvature> At(double n, PlanePair m, int node) = 0;
};

// A linear elastic section: the modulus times the second moments of its concrete (SkewSection::Inertia()).
class ElasticSkewSection : public SkewResponse {
public:
    ElasticSkewSection(double modulus, std::array<double, 3> inertia);
    std::optional<SkewCurvature> At(double, PlanePair m, int) override;

private:
    std::array<PlanePair, 2> flexibility_{};
};

// A reinforced section under the stiffness laws. With fctm above 0 its mean curvature follows EC2 7.4.3 (7.18) on the
// curvature vector, κ = ζ·κII + (1 − ζ)·κI with ζ = 1 − (Mcr/M)², where state I keeps the concrete linear in tension,
// state II carries none, and Mcr/M is the factor on the moments (at their N) at which state I's largest tensile
// strain reaches fctm/Ec; below it the section is in state I. Both states use the non-linear law in compression. With
// fctm = 0 the section is always in state II.
class SkewFibreSection : public SkewResponse {
public:
    explicit SkewFibreSection(const SkewLaws& laws) : laws_(laws) {}
    std::optional<SkewCurvature> At(double n, PlanePair m, int node) override;

    struct Solution {
        StrainPlane plane;
        SkewResultants resultants;  // its resultants and their derivatives
    };
    // The strain plane of a state under N and plane moments on the rising branch; nothing beyond it.
    std::optional<Solution> Solve(double n, PlanePair m, SectionLaws::State state, StrainPlane start) const;
    // The factor on moments that crack state I, under N, at which its largest tensile strain reaches the cracking
    // strain, from [0, 1], with its derivatives by the moments: 0 when N alone cracks the section, nothing when
    // state I cannot carry the factor's moments. From a guess of the factor and of its strain plane.
    std::optional<double> CrackingFactor(double n, PlanePair m, StrainPlane& start, double guess, PlanePair& slope);

private:
    const SkewLaws& laws_;
    struct Starts {
        StrainPlane uncracked, cracked, cracking;
        double factor = 0.5;
    };
    std::vector<Starts> starts_;
    // The largest strain of state I under N alone less the cracking strain, for the last N.
    double axialForce_ = std::numeric_limits<double>::quiet_NaN();
    std::optional<double> axialExcess_;
};

// The design resistance under one axial force: the strain planes at the limit strains of the design (εcu at the
// edge, εsu in the steel, −2 ‰ at the EC2 pivot when wholly compressed) in every direction.
class SkewResistance {
public:
    SkewResistance(const SkewLaws& laws, double n);
    // False when N itself lies beyond the limit strains.
    bool Valid() const { return valid_; }
    // The factor by which the plane moments must be scaled, in their own direction, to reach the resistance: |m| over
    // the moment of the limit plane whose moment points the same way. Infinite where N lies beyond the limits.
    double Utilisation(PlanePair m) const;
    // The same on the chords between the limit moments of the sampled directions, which lie within the resistance
    // where it is convex: the same or a little more.
    double Estimate(PlanePair m) const;
    // The plane moments of the limit plane whose compressed side faces this direction [rad] of the (x, y) plane.
    PlanePair LimitMoments(double angle) const;

private:
    // The angle of the limit moments of a direction, taken within half a turn of it.
    static double AngleOf(PlanePair moments, double direction);
    // The sample whose chord to the next one holds the angle; the angle, shifted into the turn of the samples.
    int Bracket(double& angle) const;
    // A moment's size, its angle in the turn of the samples and the sample below it.
    struct Ray {
        double size;
        double angle;
        int sample;
    };
    // Nothing where the moment is too small to have a direction.
    std::optional<Ray> RayOf(PlanePair m) const;

    const SkewLaws& laws_;
    double n_;
    bool valid_ = false;
    std::vector<double> directions_;  // of the samples, and one turn on
    std::vector<double> angles_;      // of their limit moments, rising
    std::vector<PlanePair> moments_;
};

// A prismatic column bent in both planes, its head at z = 0: the compression P, the head's forces and moments and, of
// a pinned column, the foot's moments all grow with the load factor; the pre-deformation does not. At a section z,
// with the whole deflection (u, v), the pre-deformation included:
//   cantilever  My = My0 + Hx·z + P·(u(0) − u(z)),  Mx = Mx0 − Hy·z − P·(v(0) − v(z));
//   pinned      My = My0·(1 − z/L) + MyL·z/L − P·u(z),  Mx = Mx0·(1 − z/L) + MxL·z/L + P·v(z).
// The pre-deformation is the kernel's: an inclination (its "V1", the head at its values times L, linear down to the
// foot) on a cantilever, a parabolic bow (its "V2", its values at mid-height) between pinned ends.
struct SkewColumn {
    Support support = Support::Cantilever;
    double length = 5;
    double compression = 0;   // P ≥ 0 [kN]
    PlanePair headForce{};    // Hx, Hy [kN]
    PlanePair headMoment{};   // Mx0, My0 [kNm]: the moments of the head's section
    PlanePair footMoment{};   // MxL, MyL [kNm], of a pinned column only
    PlanePair inclination{};  // in x and y, of a cantilever
    PlanePair bow{};          // in x and y [m], of a pinned column
    int elements = 40;
};

struct SkewEquilibrium {
    bool stands = false;                // an equilibrium is found at the full load, and it is stable
    double loadFactor = 0;              // the largest load factor reached
    std::vector<PlanePair> deflection;  // (u, v) at the nodes from the head, the pre-deformation included
    std::vector<PlanePair> moment;      // (Mx, My)
};

// By load continuation, as the model in one plane: the load factor rises to 1 in steps, each halved where no stable
// equilibrium is found, down to a thousandth.
SkewEquilibrium Solve(const SkewColumn& column, SkewResponse& section);

struct SkewCheck {
    SkewEquilibrium equilibrium;
    bool resists = false;    // every section within its design resistance
    double utilisation = 0;  // the largest along the column (SkewResistance::Utilisation)
    bool Holds() const { return equilibrium.stands && resists; }
};

// The column with this steel ratio [%].
SkewCheck CheckColumn(const SkewColumn& column, const SkewSection& section, const Materials& materials, double ratio);

// The least ratio [%] with which the column holds, to within the relative tolerance; from a first guess.
// Nothing when even the largest ratio does not hold.
std::optional<double> LeastRatio(const SkewColumn& column, const SkewSection& section, const Materials& materials,
                                 double guess, double largest, double tolerance);

}  // namespace fibremodel
