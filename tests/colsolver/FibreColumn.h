// A fibre model of a column in one bending plane, written from the laws of the general method alone, to check what
// the kernel designs. It shares nothing with the kernel but the input numbers.
//
// Units: m, kN, kNm; strengths in N/mm² as in the block; strains plain (compression negative). A section's coordinate y
// runs in the bending plane from its area centroid, and M = −∫σ·y dA, so a positive moment compresses the side y > 0.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace fibremodel {

enum class ConcreteLaw { ParabolaRectangle, Nonlinear };

struct Materials {
    double fck = 30;
    double gammaC = 1.5;       // of the design
    double gammaCStiff = 1.5;  // of the stiffness
    double epsCu = 3.5e-3;     // the limit of the design, and the end of the stiffness laws in compression
    ConcreteLaw law = ConcreteLaw::ParabolaRectangle;
    double fctm = 2.9;
    double fyk = 500;
    double gammaS = 1.15;
    double Es = 200000;
    double epsSu = 20e-3;  // the steel strain limit of the design
};

struct Fibre {
    double y = 0;
    double area = 0;  // of the concrete [m²]; of a bar, its share of the whole steel
};

struct Section {
    std::vector<Fibre> concrete;
    std::vector<Fibre> bars;
    double area = 0;
    double top = 0;     // the largest y of the concrete
    double bottom = 0;  // the smallest

    // An outline of corners (across, along the bending plane), without the closing one, cut into this many strips;
    // bars at their positions in the same coordinates, with their shares of the steel.
    static Section Polygon(const std::vector<std::array<double, 2>>& corners,
                           const std::vector<std::array<double, 3>>& bars, int strips);
    static Section Rectangle(double width, double depth, const std::vector<std::array<double, 3>>& bars, int strips);
    // A circle, or an annulus when the inner radius is above 0, with its steel as a thin ring of this radius.
    static Section Circle(double radius, double innerRadius, double ringRadius, int strips, int ringBars);
    // The 40/60 of the kernel's worked examples, its bars in 3 × 4 on 30/50.
    static Section FortyBySixty(int strips);
};

// Resultants and their derivatives by the strain at y = 0 (e0) and by the curvature (k).
struct Resultants {
    double n = 0, m = 0;
    double nE = 0, nK = 0, mE = 0, mK = 0;
};

// The laws of the stiffness and of the design on a section with a steel ratio. Stiffness: the parabola to 2 ‰ and then
// its plateau, or the law of EC2 Bild 4.1 with its peak at 2.2 ‰ and E = 9500·(fck + 8)^⅓/γc, both at fck/γc and
// ending at εcu; the steel elastic-plastic at fyk/γs, the design strength like that of the concrete. Design: the
// parabola-rectangle at 0.85·fck/γc up to εcu, the steel at fyk/γs. Bars do not displace concrete.
class SectionLaws {
public:
    SectionLaws(const Section& section, const Materials& materials, double ratio);

    enum class State { Uncracked, Cracked };
    // State Uncracked: the concrete stays linear in tension; Cracked: it carries none.
    Resultants Stiffness(double e0, double k, State state) const;
    Resultants Design(double e0, double k) const;

    double StiffnessModulus() const { return e0Concrete_; }  // the initial slope of the stiffness law [kN/m²]
    double CrackingStrain() const { return crackingStrain_; }
    double SteelArea() const { return steelArea_; }
    const Section& Shape() const { return section_; }
    const Materials& Material() const { return materials_; }

    // The laws of single fibres, for a section of another shape: the concrete of the stiffness (with its linear
    // tension where asked), the steel of both, the concrete of the design [kN/m²].
    void ConcreteStiffness(double strain, bool tension, double& stress, double& tangent) const;
    void Steel(double strain, double& stress, double& tangent) const;
    double DesignConcreteStress(double strain) const;

private:
    const Section& section_;
    Materials materials_;
    double steelArea_;
    double fc_;          // fck/γc [kN/m²]
    double k_;           // of the non-linear law
    double e0Concrete_;  // [kN/m²]
    double crackingStrain_;
    double fyd_;  // [kN/m²]
};

// The curvature of a section under N and M, and its derivative by M at constant N.
struct Curvature {
    double k = 0;
    double dk = 0;
};

// What a column needs of its sections.
class SectionResponse {
public:
    virtual ~SectionResponse() = default;
    // Nothing when the section cannot carry M under N on the rising branch of its moment-curvature curve, or only
    // beyond the strain limits of the concrete.
    virtual std::optional<Curvature> At(double n, double m, int node) = 0;
    // Before the sections of a load factor, with the axial force that they all carry.
    virtual void StartLoadStep(double /*n*/) {}
};

// A linear elastic section, for the closed forms.
class ElasticSection : public SectionResponse {
public:
    explicit ElasticSection(double stiffness) : stiffness_(stiffness) {}
    std::optional<Curvature> At(double, double m, int) override { return Curvature{m / stiffness_, 1 / stiffness_}; }

private:
    double stiffness_;
};

// A reinforced section under the stiffness laws. With fctm above 0 its mean curvature follows EC2 7.4.3 (7.18):
// κ = ζ·κII + (1 − ζ)·κI with ζ = 1 − β·(Mcr/M)², β = 1, where state I keeps the concrete linear in tension and Mcr
// is the moment under the same N at which its tension edge reaches fctm; below Mcr the section is in state I. Both
// states use the non-linear law in compression. With fctm = 0 the section is always in state II.
class FibreSection : public SectionResponse {
public:
    explicit FibreSection(const SectionLaws& laws) : laws_(laws) {}
    std::optional<Curvature> At(double n, double m, int node) override;
    void StartLoadStep(double n) override;

    struct Plane {
        double e0 = 0, k = 0;
    };
    // The strain plane of a state under N and M on the rising branch; nothing beyond it.
    std::optional<Plane> Solve(double n, double m, SectionLaws::State state, Plane start) const;
    // The moment under N at which the tension edge of state I reaches the cracking strain; sign +1 for tension at
    // the bottom. Infinite when the section crushes first, 0 when N alone cracks it.
    double CrackingMoment(double n, int sign) const;

private:
    const SectionLaws& laws_;
    // The last planes of each node: uncracked and cracked.
    std::vector<std::array<Plane, 2>> starts_;
    double crackingMoments_[2] = {0, 0};
    double crackingForce_ = 1e300;
};

// The design resistance: the largest moment of either sign that the section carries under N within the strain
// limits of the design (εcu at the edge, εsu in the steel, −2 ‰ at the EC2 pivot when wholly compressed).
// Nothing when N itself lies beyond them.
std::optional<double> MomentResistance(const SectionLaws& laws, double n, int sign);

// The limit strain planes of the design, from pure tension (t = 0) through the steel's and the concrete's limits to
// pure compression (t = 3), on a section of depth h whose most strained bar lies d below its compressed edge: the
// strain at that edge and its gradient g into the section, ε(u) = edge + g·u at the depth u.
struct LimitStrains {
    double edge = 0;
    double gradient = 0;
};
LimitStrains LimitPlane(const Materials& materials, double h, double d, double t);
// The t of the limit plane that carries N, by bisection, where axialForce(t) falls as t rises.
double LimitPlaneOf(const std::function<double(double)>& axialForce, double n);

// A small dense system, solved in place by elimination with row pivoting; the sign of its determinant, 0 when singular.
int SolveDense(std::vector<double>& matrix, std::vector<double>& rhs, int size);

enum class Support { Cantilever, PinnedEnds };

// A prismatic column in one plane, its head at x = 0; the compression P, the head's force H and moment M0 and, of a
// pinned column, the foot's moment ML all grow with the load factor. At a section x: cantilever
// M = M0 + H·x + P·(w(0) − w(x)), pinned M = M0·(1 − x/L) + ML·x/L + P·w(x), with w the whole deflection, the
// imperfection included. Equal end moments bend a pinned column in single curvature, opposite ones in double.
struct Column {
    Support support = Support::Cantilever;
    double length = 5;
    double compression = 0;   // P ≥ 0 [kN]
    double headForce = 0;     // H [kN]
    double headMoment = 0;    // M0 [kNm]
    double footMoment = 0;    // ML [kNm], of a pinned column only
    double imperfection = 0;  // the largest ordinate of the pre-deformation, affine to the first-order deflection [m]
    int elements = 40;
};

struct Equilibrium {
    bool stands = false;             // an equilibrium is found at the full load, and it is stable
    double loadFactor = 0;           // the largest load factor reached
    std::vector<double> deflection;  // at the nodes from the head, the imperfection included
    std::vector<double> moment;
};

// By load continuation: the load factor rises to 1 in steps, each halved where no stable equilibrium is found, down
// to a thousandth.
Equilibrium Solve(const Column& column, SectionResponse& section);

// Newton's method on the residual r(w) of a column's deflections w, with its steps shortened until the residual falls:
// the mean curvature kinks at the cracking moment, where full steps can cycle. Where no shortened step helps, one step
// of the plain iteration w := w − r(w), which a stable equilibrium draws in. evaluate(w) sets the residual and gives
// its norm, nothing where a section fails; tangentSign() sets the step that solves J·step = −r under the tangents of
// the last w evaluated, and gives the sign of det J. Nothing when it fails or the equilibrium is not stable.
std::optional<std::vector<double>> NewtonEquilibrium(
    std::vector<double> w, const std::vector<double>& residual, const std::vector<double>& step,
    const std::function<std::optional<double>(const std::vector<double>&)>& evaluate,
    const std::function<int()>& tangentSign);

// The load continuation of Solve on any equilibrium(load factor, guess): each step starts from the last equilibrium,
// carried on along the last step. The largest factor reached, and its equilibrium.
std::pair<double, std::vector<double>> FollowLoad(
    const std::vector<double>& initial,
    const std::function<std::optional<std::vector<double>>(double, std::vector<double>)>& equilibrium);

struct Check {
    Equilibrium equilibrium;
    bool resists = false;    // every section within its design resistance
    double utilisation = 0;  // the largest |M| / MRd along the column
    bool Holds() const { return equilibrium.stands && resists; }
};

// The column with this steel ratio [%].
Check CheckColumn(const Column& column, const Section& section, const Materials& materials, double ratio);

// The least ratio [%] with which the column holds, to within the relative tolerance; from a first guess.
// Nothing when even the largest ratio does not hold.
std::optional<double> LeastRatio(const Column& column, const Section& section, const Materials& materials, double guess,
                                 double largest, double tolerance);

// The same search on any test of a ratio that holds from some ratio on.
std::optional<double> LeastRatio(const std::function<bool(double)>& holds, double guess, double largest,
                                 double tolerance);

}  // namespace fibremodel
