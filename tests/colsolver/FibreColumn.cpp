/*
 * Finds the second-order equilibrium of a concrete column and checks its sections, each modelled
 * as concrete strips and steel bars. The section builders turn outlines into fibres measured from
 * the centroid, and SectionLaws sums their stresses into an axial force, tension positive, and a
 * moment. FibreSection inverts that sum into a curvature, which Solve turns into deflections by
 * Newton's method while FollowLoad raises the load. CheckColumn compares the moments found with
 * MomentResistance, and LeastRatio repeats the check to find the least steel. FibreSection keeps
 * state between calls, so StartLoadStep must precede At whenever the axial force changes.
 */
#include "tests/colsolver/FibreColumn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace fibremodel {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kParabolaStrain = 2e-3;   // the end of the parabola of fck/γc and of the design
constexpr double kNonlinearPeak = 2.2e-3;  // the peak of the law of EC2 Bild 4.1
// One corner per half degree makes the polygon's area smaller than the circle's by about 1.3e-5 of
// it.
constexpr double kCirclePrecision = 720;   // corners of the polygon that stands for a circle
constexpr int kSearchSteps = 200;
constexpr int kLimitSteps = 60;  // of the bisection of a limit plane by its axial force
// Forces and moments are met to this share of the section's strength fck/γc·A (times its depth).
constexpr double kBalance = 1e-8;
constexpr double kStrainStep = 1e-4;     // the first widening of a bracket of strains
constexpr double kCurvatureGap = 1e-12;  // [1/m] curvatures closer than this are the same
constexpr int kNewtonSteps = 40;
constexpr double kDeflectionTolerance = 1e-10;  // [m], and this share of the largest deflection:
constexpr double kDeflectionShare = 1e-8;
constexpr double kLeastShare = 0.05;          // of a Newton step, before the plain iteration takes over
constexpr double kSufficientDecrease = 1e-4;  // of the residual, per share of the step
constexpr double kFirstLoadStep = 0.25;
constexpr double kLeastLoadStep = 1e-3;  // the load factor of a column that fails is found to within this

using Corners = std::vector<std::array<double, 2>>;

// The area and its first moment in v of the part of an outline with v ≤ level.
std::array<double, 2> BelowLevel(const Corners& corners, double level) {
    // The outline is clipped at the level and integrated along its edges. Both results carry the
    // sign of the outline's direction, positive when it runs counterclockwise, so callers have to
    // divide them by each other or correct the sign.
    Corners clipped;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % corners.size()];
        const bool aIn = a[1] <= level;
        const bool bIn = b[1] <= level;
        if (aIn) clipped.push_back(a);
        if (aIn != bIn) {
            // The two ends lie on different sides of the level, so their heights differ and the
            // division is defined. With an infinite level every corner is inside and this step is
            // never reached.
            const double t = (level - a[1]) / (b[1] - a[1]);
            clipped.push_back({a[0] + t * (b[0] - a[0]), level});
        }
    }
    double area = 0;
    double moment = 0;
    for (std::size_t i = 0; i < clipped.size(); ++i) {
        const auto& a = clipped[i];
        const auto& b = clipped[(i + 1) % clipped.size()];
        const double cross = a[0] * b[1] - b[0] * a[1];
        area += cross / 2;
        moment += (a[1] + b[1]) * cross / 6;
    }
    return {area, moment};
}

// Strips of equal height from the bottom to the top of the outer outline; a hole is taken away strip by strip.
Section Strips(const Corners& outer, const Corners& hole, int strips) {
    double low = kInfinity;
    double high = -kInfinity;
    for (const auto& corner : outer) {
        low = std::min(low, corner[1]);
        high = std::max(high, corner[1]);
    }
    // Hole and outline are subtracted with their signs, so both must run in the same direction;
    // otherwise the hole would be added.
    const auto below = [&](double level) {
        auto result = BelowLevel(outer, level);
        if (!hole.empty()) {
            const auto inner = BelowLevel(hole, level);
            result[0] -= inner[0];
            result[1] -= inner[1];
        }
        return result;
    };
    // A level above the highest corner takes in the whole outline. The ratio of moment to area
    // gives the centroid in either direction of travel, because both change sign together.
    const auto whole = below(high + 1);
    const double orientation = whole[0] < 0 ? -1 : 1;
    const double centroid = whole[1] / whole[0];

    Section section;
    section.area = std::abs(whole[0]);
    section.top = high - centroid;
    section.bottom = low - centroid;
    auto previous = below(low);
    for (int i = 1; i <= strips; ++i) {
        const auto next = below(low + (high - low) * i / strips);
        const double area = (next[0] - previous[0]) * orientation;
        // A strip is the difference of two cuts, so its area and centroid are exact for sloping
        // edges too. Strips without area are left out, which also avoids dividing by zero. A
        // rectangle 0.4 wide and 0.6 high in 10 strips gives areas of 0.024, the lowest at y =
        // -0.27.
        if (area > 0) section.concrete.push_back({(next[1] - previous[1]) * orientation / area - centroid, area});
        previous = next;
    }
    return section;
}

// A bar is given as x, y and a share, of which x is not used, since bending is about one axis
// only. The stored areas are fractions that add up to 1; SectionLaws multiplies them by the total
// steel area. If the shares sum to zero, all bars get zero area.
void AddBars(Section& section, const std::vector<std::array<double, 3>>& bars, double centroid) {
    double shares = 0;
    for (const auto& bar : bars) shares += bar[2];
    for (const auto& bar : bars) section.bars.push_back({bar[1] - centroid, shares > 0 ? bar[2] / shares : 0});
}

double CentroidOf(const Corners& corners) {
    const auto whole = BelowLevel(corners, kInfinity);
    return whole[1] / whole[0];
}

Corners CircleCorners(double radius) {
    Corners corners;
    for (int i = 0; i < kCirclePrecision; ++i) {
        const double angle = 2 * std::numbers::pi * i / kCirclePrecision;
        // The corners start at the bottom and run counterclockwise, for the outer circle and the
        // hole alike, as the subtraction in Strips needs.
        corners.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
    }
    return corners;
}

}  // namespace

// Gaussian elimination with row exchanges. The solution replaces rhs and the matrix is destroyed.
// The return value is the sign of the determinant, which Solve uses to judge stability; on 0 the
// matrix is singular and rhs holds no solution.
int SolveDense(std::vector<double>& matrix, std::vector<double>& rhs, int size) {
    int sign = 1;
    for (int k = 0; k < size; ++k) {
        int pivot = k;
        for (int i = k + 1; i < size; ++i) {
            if (std::abs(matrix[i * size + k]) > std::abs(matrix[pivot * size + k])) pivot = i;
        }
        if (matrix[pivot * size + k] == 0) return 0;
        if (pivot != k) {
            for (int c = 0; c < size; ++c) std::swap(matrix[k * size + c], matrix[pivot * size + c]);
            std::swap(rhs[k], rhs[pivot]);
            // Each row exchange flips the determinant's sign, as does each negative pivot below.
            // For the rows (0, 1) and (1, 0) there is one exchange and both pivots are 1, so the
            // result is -1.
            sign = -sign;
        }
        const double diagonal = matrix[k * size + k];
        if (diagonal < 0) sign = -sign;
        for (int i = k + 1; i < size; ++i) {
            const double factor = matrix[i * size + k] / diagonal;
            if (factor == 0) continue;
            // Column k is left as it is below the diagonal, because neither the later elimination
            // nor the back substitution reads it again.
            for (int c = k + 1; c < size; ++c) matrix[i * size + c] -= factor * matrix[k * size + c];
            rhs[i] -= factor * rhs[k];
        }
    }
    for (int k = size - 1; k >= 0; --k) {
        double value = rhs[k];
        for (int c = k + 1; c < size; ++c) value -= matrix[k * size + c] * rhs[c];
        rhs[k] = value / matrix[k * size + k];
    }
    return sign;
}

Section Section::Polygon(const Corners& corners, const std::vector<std::array<double, 3>>& bars, int strips) {
    Section section = Strips(corners, {}, strips);
    // The bars are shifted by the centroid of the same concrete outline that Strips uses, so
    // strips and bars share one origin. The steel does not move the centroid.
    AddBars(section, bars, CentroidOf(corners));
    return section;
}

Section Section::Rectangle(double width, double depth, const std::vector<std::array<double, 3>>& bars, int strips) {
    return Polygon({{-width / 2, -depth / 2}, {width / 2, -depth / 2}, {width / 2, depth / 2}, {-width / 2, depth / 2}},
                   bars, strips);
}

// Ten equal bars of share 0.1: three each at the bottom and top levels, two each at the two levels
// between. The outer levels thus hold 0.3 of the steel each and the inner ones 0.2.
Section Section::FortyBySixty(int strips) {
    std::vector<std::array<double, 3>> bars;
    for (double y : {-0.25, -0.25 / 3, 0.25 / 3, 0.25}) {
        bars.push_back({-0.15, y, 1});
        bars.push_back({0.15, y, 1});
    }
    bars.push_back({0, -0.25, 1});
    bars.push_back({0, 0.25, 1});
    return Rectangle(0.4, 0.6, bars, strips);
}

Section Section::Circle(double radius, double innerRadius, double ringRadius, int strips, int ringBars) {
    Section section = Strips(CircleCorners(radius), innerRadius > 0 ? CircleCorners(innerRadius) : Corners{}, strips);
    std::vector<std::array<double, 3>> bars;
    for (int i = 0; i < ringBars; ++i) {
        // The half step puts no bar at the very top, the first two sitting on either side of it
        // for an even ring. Equal spacing keeps the ring's centroid at the origin for two or more
        // bars, matching the centroid of 0 passed below.
        const double angle = 2 * std::numbers::pi * (i + 0.5) / ringBars;
        bars.push_back({ringRadius * std::sin(angle), ringRadius * std::cos(angle), 1});
    }
    AddBars(section, bars, 0);
    return section;
}

// The ratio is a percentage of the concrete area: 1 on 0.24 m² gives 0.0024 m² of steel. The
// factor 1000 turns strengths in N/mm² into kN/m².
SectionLaws::SectionLaws(const Section& section, const Materials& materials, double ratio)
    : section_(section),
      materials_(materials),
      steelArea_(ratio / 100 * section.area),
      fc_(1000 * materials.fck / materials.gammaCStiff),
      fyd_(1000 * materials.fyk / materials.gammaS) {
    if (materials.law == ConcreteLaw::Nonlinear) {
        const double modulus = 1000 * 9500 * std::cbrt(materials.fck + 8) / materials.gammaCStiff;
        k_ = 1.1 * modulus * kNonlinearPeak / fc_;
        // This is the slope of the stress curve at zero strain, 1.1 times the modulus. Using it
        // for uncracked tension lets stress and tangent pass through zero strain without a jump.
        e0Concrete_ = k_ * fc_ / kNonlinearPeak;
    } else {
        k_ = 0;
        e0Concrete_ = 2 * fc_ / kParabolaStrain;
    }
    // The tensile strength is reached on that same straight line. With fc_ = 20000 and the
    // parabola the slope is 2e7, so fctm = 2.9 cracks at a strain of 1.45e-4.
    crackingStrain_ = 1000 * materials.fctm / e0Concrete_;
}

// Compression is negative in strain and stress. The tangent is the derivative of stress by strain
// and has to match the stress formula branch by branch, since the Newton steps of the section and
// of the column build on it.
void SectionLaws::ConcreteStiffness(double strain, bool tension, double& stress, double& tangent) const {
    if (strain >= 0) {
        stress = tension ? e0Concrete_ * strain : 0;
        tangent = tension ? e0Concrete_ : 0;
        return;
    }
    const bool beyond = -strain > materials_.epsCu;
    // Past epsCu the stress stays at its value there and the tangent is set to zero below, so that
    // the axial search can still evaluate such strains. FibreSection::Solve then rejects the plane
    // by its edge strain.
    const double c = std::min(-strain, materials_.epsCu);
    if (materials_.law == ConcreteLaw::Nonlinear) {
        const double eta = c / kNonlinearPeak;
        const double numerator = k_ * eta - eta * eta;
        const double denominator = 1 + (k_ - 2) * eta;
        stress = -fc_ * numerator / denominator;
        // The quotient rule applied to the stress. At eta = 1 numerator and denominator both equal
        // k_ - 1, giving a stress of -fc_ and a tangent of zero; beyond that the tangent is
        // negative.
        tangent =
            fc_ / kNonlinearPeak * ((k_ - 2 * eta) * denominator - numerator * (k_ - 2)) / (denominator * denominator);
    } else if (c < kParabolaStrain) {
        const double eta = c / kParabolaStrain;
        stress = -fc_ * (2 * eta - eta * eta);
        tangent = fc_ * (2 - 2 * eta) / kParabolaStrain;
    } else {
        stress = -fc_;
        tangent = 0;
    }
    if (beyond) tangent = 0;
}

// Elastic up to the design yield stress, then constant. With fyk = 500, gammaS = 1.15 and Es =
// 200000 the yield strain is about 2.17e-3, and from there on the bar adds force but no stiffness.
void SectionLaws::Steel(double strain, double& stress, double& tangent) const {
    const double elastic = 1000 * materials_.Es * strain;
    stress = std::clamp(elastic, -fyd_, fyd_);
    tangent = std::abs(elastic) < fyd_ ? 1000 * materials_.Es : 0;
}

// The strain is e0 - k·y, so a positive curvature compresses the side of positive y and goes with
// a positive moment. Besides N and M this returns their derivatives by e0 and k, which every
// Newton step on the section uses.
Resultants SectionLaws::Stiffness(double e0, double k, State state) const {
    Resultants r;
    const auto add = [&](double y, double area, double stress, double tangent) {
        r.n += stress * area;
        r.m -= stress * y * area;
        r.nE += tangent * area;
        r.nK -= tangent * y * area;
        r.mK += tangent * y * y * area;
    };
    double stress = 0;
    double tangent = 0;
    for (const Fibre& fibre : section_.concrete) {
        ConcreteStiffness(e0 - k * fibre.y, state == State::Uncracked, stress, tangent);
        add(fibre.y, fibre.area, stress, tangent);
    }
    for (const Fibre& bar : section_.bars) {
        Steel(e0 - k * bar.y, stress, tangent);
        add(bar.y, bar.area * steelArea_, stress, tangent);
    }
    // Both mixed derivatives are the same sum, -Σ tangent·y·area, so one is copied.
    r.mE = r.nK;
    return r;
}

double SectionLaws::DesignConcreteStress(double strain) const {
    const double fcd = 1000 * 0.85 * materials_.fck / materials_.gammaC;
    const double c = std::min(std::max(-strain, 0.0), materials_.epsCu);
    // Capping eta at 1 turns the end of the parabola into the plateau at full strength. A strain
    // of -0.001 gives eta = 0.5 and 0.75 of fcd.
    const double eta = std::min(c / kParabolaStrain, 1.0);
    return -fcd * (2 * eta - eta * eta);
}

// The same strain plane and signs as Stiffness, but with design concrete stresses, no concrete
// tension and no derivatives. It serves the resistance, not the deflections.
Resultants SectionLaws::Design(double e0, double k) const {
    Resultants r;
    for (const Fibre& fibre : section_.concrete) {
        const double stress = DesignConcreteStress(e0 - k * fibre.y);
        r.n += stress * fibre.area;
        r.m -= stress * fibre.y * fibre.area;
    }
    double stress = 0;
    double tangent = 0;
    for (const Fibre& bar : section_.bars) {
        Steel(e0 - k * bar.y, stress, tangent);
        r.n += stress * bar.area * steelArea_;
        r.m -= stress * bar.y * bar.area * steelArea_;
    }
    return r;
}

namespace {

// The strain at y = 0 that gives N under a curvature, by Newton's steps inside a bracket.
std::optional<double> AxialStrain(const SectionLaws& laws, SectionLaws::State state, double n, double k, double start,
                                  double tolerance, Resultants& r) {
    double low = -kInfinity;
    double high = kInfinity;
    double e0 = start;
    double step = kStrainStep;
    for (int i = 0; i < kSearchSteps; ++i) {
        // The result stays in r for the caller, so on success r holds the forces and stiffnesses
        // at exactly the strain returned.
        r = laws.Stiffness(e0, k, state);
        const double error = r.n - n;
        if (std::abs(error) < tolerance) return e0;
        // N does not fall with e0 as long as no fibre softens, so too little force puts the root
        // above e0 and too much puts it below.
        if (error < 0) {
            low = e0;
        } else {
            high = e0;
        }
        // Without axial stiffness there is no Newton step. NAN fails both comparisons below, which
        // leads to widening or bisection instead.
        double next = r.nE > 0 ? e0 - error / r.nE : NAN;
        if (std::isinf(low) || std::isinf(high)) {
            // Widen until the bracket closes; a law that gives no more force ends the search.
            if (!(next > low && next < high)) next = std::isinf(high) ? e0 + step : e0 - step;
            step *= 2;
            // The step doubles on each pass with an open bracket, from 1e-4 to 1.64 after fourteen
            // doublings, so a force the section cannot supply ends the search early.
            if (step > 1) return std::nullopt;
        } else if (!(next > low && next < high)) {
            next = (low + high) / 2;
        }
        if (!std::isinf(low) && !std::isinf(high) && high - low < kStrainStep * kCurvatureGap) return std::nullopt;
        e0 = next;
    }
    return std::nullopt;
}

}  // namespace

std::optional<FibreSection::Plane> FibreSection::Solve(double n, double m, SectionLaws::State state,
                                                       Plane start) const {
    const Section& shape = laws_.Shape();
    const double strength = 1000 * laws_.Material().fck / laws_.Material().gammaCStiff * shape.area;
    const double tolN = kBalance * strength;
    const double tolM = kBalance * strength * (shape.top - shape.bottom);
    // The small surplus keeps a plane that sits exactly on the strain limit from being refused
    // through rounding.
    const double limit = laws_.Material().epsCu * (1 + 1e-9);

    struct Point {
        bool valid = false;
        double k = 0, e0 = 0, m = 0, slope = 0;
    };
    // Reduces the two unknowns to one: for each curvature the axial strain is solved first, so
    // every valid point already balances N and only the moment is left to iterate.
    const auto evaluate = [&](double k, double e0Start) {
        Point p{.k = k};
        Resultants r;
        const auto e0 = AxialStrain(laws_, state, n, k, e0Start, tolN, r);
        if (!e0) return p;
        p.e0 = *e0;
        p.m = r.m;
        // The change of moment with curvature while N stays constant: the axial strain has to
        // follow by -nK/nE, which takes mE·nK/nE off the direct stiffness.
        p.slope = r.mK - r.mE * r.nK / r.nE;
        const double edge = std::min(*e0 - k * shape.top, *e0 - k * shape.bottom);
        // A point counts only on the rising branch and within the strain limit. This keeps the
        // search off the falling part of the moment curve, where a second curvature can give the
        // same moment.
        p.valid = r.nE > 0 && p.slope > 0 && edge >= -limit;
        return p;
    };

    // The caller's last plane is usually near the root. If it does not fit the new axial force,
    // the search starts again from zero curvature, and if that fails too the section cannot carry
    // N.
    Point current = evaluate(start.k, start.e0);
    if (!current.valid) current = evaluate(0, 0);
    if (!current.valid) return std::nullopt;
    // The root lies between the bounds: below it the moment falls short, above it the moment is passed, or the
    // curvature is beyond the peak or the strain limit.
    double low = -kInfinity;
    double high = kInfinity;
    for (int i = 0; i < kSearchSteps; ++i) {
        const double error = current.m - m;
        if (std::abs(error) < tolM) return Plane{current.e0, current.k};
        (error < 0 ? low : high) = current.k;
        double next = current.k - error / current.slope;
        // While one bound is still open the plain Newton step is kept; bisection needs both.
        if (!std::isinf(low) && !std::isinf(high) && !(next > low && next < high)) next = (low + high) / 2;
        Point trial = evaluate(next, current.e0);
        // An invalid trial becomes a bound, and the next one lies halfway back to the last valid
        // point. From 0.01 with a failed 0.03 it tries 0.02, then 0.015. When the gap closes, the
        // moment is beyond what the section reaches.
        while (!trial.valid) {
            (trial.k > current.k ? high : low) = trial.k;
            if (std::abs(trial.k - current.k) < kCurvatureGap) return std::nullopt;
            trial = evaluate((current.k + trial.k) / 2, current.e0);
        }
        current = trial;
        if (high - low < kCurvatureGap) return std::nullopt;
    }
    return std::nullopt;
}

// The moment, under axial force n, at which the tension edge just reaches the cracking strain.
// That strain is held fixed while the curvature varies until N fits. The result is 0 if n alone
// cracks the section and infinite if the far edge reaches its limit strain before any crack.
double FibreSection::CrackingMoment(double n, int sign) const {
    const Section& shape = laws_.Shape();
    const double edge = sign > 0 ? shape.bottom : shape.top;
    const double far = sign > 0 ? shape.top : shape.bottom;
    const double cracking = laws_.CrackingStrain();
    const double limit = laws_.Material().epsCu;
    const double strength = 1000 * laws_.Material().fck / laws_.Material().gammaCStiff * shape.area;
    // The plane e0 − k·y with the cracking strain at the tension edge: k = sign·c, c ≥ 0.
    const auto at = [&](double c) {
        const double k = sign * c;
        return laws_.Stiffness(cracking + k * edge, k, SectionLaws::State::Uncracked);
    };
    // Without curvature the whole section is at the cracking strain, which gives the largest N of
    // this family of planes; a greater tension has no uncracked plane.
    Resultants r = at(0);
    if (r.n <= n) return 0;
    // At this curvature the far edge is at -epsCu. If N is still above n there, more compression
    // is needed than the family can offer.
    const double widest = (cracking + limit) / std::abs(far - edge);
    if (at(widest).n > n) return sign * kInfinity;
    double low = 0;
    double high = widest;
    double c = widest / 10;
    for (int i = 0; i < kSearchSteps; ++i) {
        r = at(c);
        const double error = r.n - n;
        if (std::abs(error) < kBalance * strength) break;
        if (error > 0) {
            low = c;
        } else {
            high = c;
        }
        // The chain rule along the family: e0 changes by sign·edge and k by sign for each unit of
        // c. N falls as c grows, so a slope that is not negative gives no usable step.
        const double slope = sign * (r.nE * edge + r.nK);
        double next = slope < 0 ? c - error / slope : NAN;
        if (!(next > low && next < high)) next = (low + high) / 2;
        c = next;
    }
    return r.m;
}

namespace {

// The derivative of the moment by the curvature at constant N.
double TangentSlope(const SectionLaws& laws, FibreSection::Plane plane, SectionLaws::State state) {
    const Resultants r = laws.Stiffness(plane.e0, plane.k, state);
    return r.mK - r.mE * r.nK / r.nE;
}

}  // namespace

void FibreSection::StartLoadStep(double n) {
    // The cracking moments depend only on the axial force, so they are kept for all nodes and
    // iterations of a load step. Without tensile strength At never reads them.
    if (n == crackingForce_ || laws_.Material().fctm <= 0) return;
    crackingForce_ = n;
    crackingMoments_[0] = CrackingMoment(n, 1);
    crackingMoments_[1] = CrackingMoment(n, -1);
}

// Returns the curvature under n and m with its derivative by m, or nothing if the section cannot
// carry them. Each node remembers its last uncracked and cracked planes separately, which changes
// only where the next search begins.
std::optional<Curvature> FibreSection::At(double n, double m, int node) {
    // The resize must come before the reference is taken, because growing the vector can move its
    // elements.
    if (static_cast<int>(starts_.size()) <= node) starts_.resize(node + 1);
    auto& start = starts_[node];
    const auto slopeAt = [&](Plane plane, SectionLaws::State state) { return TangentSlope(laws_, plane, state); };
    const auto cracked = [&]() -> std::optional<Curvature> {
        const auto plane = Solve(n, m, SectionLaws::State::Cracked, start[1]);
        if (!plane) return std::nullopt;
        start[1] = *plane;
        return Curvature{plane->k, 1 / slopeAt(*plane, SectionLaws::State::Cracked)};
    };
    if (laws_.Material().fctm <= 0) return cracked();

    const auto uncrackedPlane = Solve(n, m, SectionLaws::State::Uncracked, start[0]);
    if (!uncrackedPlane) return std::nullopt;
    start[0] = *uncrackedPlane;
    const Curvature uncracked{uncrackedPlane->k, 1 / slopeAt(*uncrackedPlane, SectionLaws::State::Uncracked)};
    const double crackingMoment = crackingMoments_[m >= 0 ? 0 : 1];
    // A cracking moment of zero, or of the opposite sign to m, means that the axial force already
    // cracks this side, so the uncracked state gets no weight. An infinite one keeps the section
    // uncracked for every m.
    const bool sameSide = m >= 0 ? crackingMoment > 0 : crackingMoment < 0;
    if (sameSide && std::abs(m) <= std::abs(crackingMoment)) return uncracked;

    const auto full = cracked();
    if (!full) return std::nullopt;
    const bool crackedByForce = !sameSide;
    const double ratio = crackedByForce ? 0 : crackingMoment / m;
    // Tension stiffening as a blend of both states. With a cracking moment of 50 and m = 100 the
    // ratio is 0.5 and zeta 0.75: three quarters cracked, one quarter uncracked. At m equal to the
    // cracking moment zeta is 0, so the curvature joins the uncracked branch without a jump.
    const double zeta = 1 - ratio * ratio;
    // The derivative of zeta by m, here 2·0.25/100 = 0.005. It enters the last term of dk, without
    // which the column's Jacobian would not match its residual.
    const double zetaSlope = crackedByForce ? 0 : 2 * ratio * ratio / m;
    return Curvature{zeta * full->k + (1 - zeta) * uncracked.k,
                     zeta * full->dk + (1 - zeta) * uncracked.dk + zetaSlope * (full->k - uncracked.k)};
}

// Runs through the ultimate strain planes with one parameter, from uniform tension at t = 0 to
// uniform compression at t = 3. Strains are measured from the compressed edge: edge is the strain
// there and gradient its change per unit of depth. Neighbouring ranges agree at t = 1 and t = 2,
// which the bisection over t relies on.
LimitStrains LimitPlane(const Materials& materials, double h, double d, double t) {
    const double epsCu = materials.epsCu;
    const double epsSu = materials.epsSu;
    const double epsC2 = kParabolaStrain;
    // The depth at which the strain stays at -epsC2 once the whole section is compressed. For
    // epsCu = 3.5e-3 it is 3/7 of h.
    const double pivot = (1 - epsC2 / epsCu) * h;
    const double farEdgeAtSteelLimit = -epsCu + (epsSu + epsCu) * h / d;
    LimitStrains plane;
    if (t <= 1) {
        // The deepest bar stays at epsSu while the compressed edge goes from epsSu to -epsCu.
        plane.edge = epsSu - t * (epsSu + epsCu);
        plane.gradient = (epsSu - plane.edge) / d;
    } else if (t <= 2) {
        plane.edge = -epsCu;
        // The compressed edge stays at -epsCu while the far edge goes from its strain at the steel
        // limit to zero.
        plane.gradient = (farEdgeAtSteelLimit * (2 - t) - plane.edge) / h;
    } else {
        // The far edge goes from zero to -epsC2 while the plane turns about the pivot. With epsCu
        // = 3.5e-3 and t = 2.5 the far edge is at -0.001 and the compressed edge at -0.00275.
        plane.gradient = (-epsC2 * (t - 2) + epsC2) / (h - pivot);
        plane.edge = -epsC2 - plane.gradient * pivot;
    }
    return plane;
}

// Bisection that takes the axial force to fall as t grows. It does not check that n is within
// reach, so MomentResistance does that first.
double LimitPlaneOf(const std::function<double(double)>& axialForce, double n) {
    double low = 0;
    double high = 3;
    for (int i = 0; i < kLimitSteps; ++i) {
        const double t = (low + high) / 2;
        (axialForce(t) > n ? low : high) = t;
    }
    return (low + high) / 2;
}

// Returns the resistance in the direction of sign, as a magnitude to compare with the absolute
// moment. For a negative sign the compressed edge is the bottom and the depths are measured
// upwards from there.
std::optional<double> MomentResistance(const SectionLaws& laws, double n, int sign) {
    const Section& shape = laws.Shape();
    double deepestBar = sign > 0 ? shape.top : shape.bottom;
    for (const Fibre& bar : shape.bars)
        deepestBar = sign > 0 ? std::min(deepestBar, bar.y) : std::max(deepestBar, bar.y);
    const double compressedEdge = sign > 0 ? shape.top : shape.bottom;
    const double h = shape.top - shape.bottom;
    const double d = std::abs(compressedEdge - deepestBar);
    const auto plane = [&](double t) {
        const LimitStrains limit = LimitPlane(laws.Material(), h, d, t);
        // u = sign·(compressed edge − y), so ε = εa + g·sign·(edge − y).
        const double k = limit.gradient * sign;
        return laws.Design(limit.edge + k * compressedEdge, k);
    };
    // The end planes give the greatest tension and the greatest compression; a force outside them
    // has no limit plane.
    if (n > plane(0).n || n < plane(3).n) return std::nullopt;
    return sign * plane(LimitPlaneOf([&](double t) { return plane(t).n; }, n)).m;
}

namespace {

// The deflection of the column from curvatures at its nodes that vary linearly between them.
std::vector<double> Deflection(const Column& column, const std::vector<double>& curvature) {
    const int nodes = column.elements + 1;
    const double h = column.length / column.elements;
    // Node 0 is the head and the last node the foot. The result is linear in the curvatures, which
    // is what lets Solve build it up from unit curvatures.
    std::vector<double> w(nodes, 0);
    if (column.support == Support::Cantilever) {
        // w'' = κ from the fixed foot to the head.
        double slope = 0;
        for (int i = nodes - 2; i >= 0; --i) {
            // The exact double integral of a curvature that is linear over the element. A constant
            // curvature κ on a single element gives h²·κ/2 at the head.
            w[i] = w[i + 1] - h * slope + h * h * (2 * curvature[i + 1] + curvature[i]) / 6;
            slope -= h * (curvature[i] + curvature[i + 1]) / 2;
        }
    } else {
        // w'' = −κ between two supports.
        double slope = 0;
        for (int i = 0; i + 1 < nodes; ++i) {
            w[i + 1] = w[i] + h * slope - h * h * (2 * curvature[i] + curvature[i + 1]) / 6;
            slope -= h * (curvature[i] + curvature[i + 1]) / 2;
        }
        const double end = w[nodes - 1];
        // The integration began with an arbitrary slope of zero. Taking away the straight line to
        // the last node brings both supports back to zero without changing the curvature.
        for (int i = 0; i < nodes; ++i) w[i] -= end * i / (nodes - 1);
    }
    return w;
}

}  // namespace

// Here residual and step are the caller's own vectors: evaluate rewrites the first for the
// deflections it is given, tangentSign the second from that residual. So tangentSign may only
// follow an evaluate at the current w.
std::optional<std::vector<double>> NewtonEquilibrium(
    std::vector<double> w, const std::vector<double>& residual, const std::vector<double>& step,
    const std::function<std::optional<double>(const std::vector<double>&)>& evaluate,
    const std::function<int()>& tangentSign) {
    const std::size_t size = w.size();
    auto norm = evaluate(w);
    if (!norm) return std::nullopt;
    for (int iteration = 0; iteration < kNewtonSteps; ++iteration) {
        double largest = 0;
        double worst = 0;
        for (std::size_t i = 0; i < size; ++i) {
            largest = std::max(largest, std::abs(w[i]));
            worst = std::max(worst, std::abs(residual[i]));
        }
        const int sign = tangentSign();
        if (worst <= kDeflectionTolerance + kDeflectionShare * largest) {
            // A determinant that is not positive marks an equilibrium beyond the critical point,
            // which the column would not hold, so it counts as a failure.
            if (sign <= 0) return std::nullopt;
            return w;
        }
        // Worked out before the line search, because each trial overwrites the residual that
        // belongs to w.
        const std::vector<double> picard = [&] {
            std::vector<double> next = w;
            for (std::size_t i = 0; i < size; ++i) next[i] -= residual[i];
            return next;
        }();
        const double before = *norm;
        bool moved = false;
        // Up to five trials, with shares 1, 1/2, 1/4, 1/8 and 1/16. A trial in which a section
        // fails is treated like one that does not lower the residual enough.
        for (double share = 1; share > kLeastShare && sign != 0; share /= 2) {
            std::vector<double> trial = w;
            for (std::size_t i = 0; i < size; ++i) trial[i] += share * step[i];
            norm = evaluate(trial);
            if (norm && *norm < (1 - kSufficientDecrease * share) * before) {
                w = trial;
                moved = true;
                break;
            }
        }
        if (!moved) {
            // Away from an equilibrium the plain iteration drifts off: its residual grows.
            w = picard;
            norm = evaluate(w);
            // The plain step is taken only if it lowers the residual; otherwise there is no
            // equilibrium within reach of this start.
            if (!norm || *norm >= before) return std::nullopt;
        }
    }
    return std::nullopt;
}

// Raises the load factor from 0 towards 1 and returns the last factor with an equilibrium,
// together with its deflections. If not even the smallest step succeeds, that is 0 and the initial
// shape.
std::pair<double, std::vector<double>> FollowLoad(
    const std::vector<double>& initial,
    const std::function<std::optional<std::vector<double>>(double, std::vector<double>)>& equilibrium) {
    std::vector<double> w = initial;
    std::vector<double> previous = initial;
    double factor = 0;
    double previousStep = 0;
    double increment = kFirstLoadStep;
    while (factor < 1 && increment > kLeastLoadStep) {
        const double next = std::min(1.0, factor + increment);
        std::vector<double> guess = w;
        // The guess extends the last change of deflection in proportion to the new step: after a
        // step of 0.25, one of 0.125 adds half that change.
        if (previousStep > 0) {
            for (std::size_t i = 0; i < w.size(); ++i)
                guess[i] += (w[i] - previous[i]) * (next - factor) / previousStep;
        }
        if (auto found = equilibrium(next, guess)) {
            previous = w;
            w = *found;
            previousStep = next - factor;
            factor = next;
        } else {
            // The increment never grows again, so eight failures in all, down to 0.25/256, end the
            // search.
            increment /= 2;
        }
    }
    return {factor, w};
}

Equilibrium Solve(const Column& column, SectionResponse& section) {
    const int nodes = column.elements + 1;
    const bool cantilever = column.support == Support::Cantilever;
    std::vector<double> firstOrder(nodes);
    for (int i = 0; i < nodes; ++i) {
        const double x = column.length * i / column.elements;
        firstOrder[i] = cantilever
                            ? column.headMoment + column.headForce * x
                            : column.headMoment * (1 - x / column.length) + column.footMoment * x / column.length;
    }
    // Row j holds the deflections of all nodes from a curvature of 1 at node j alone. They depend
    // only on the geometry and are used in every iteration.
    std::vector<std::vector<double>> influence(nodes);
    for (int j = 0; j < nodes; ++j) {
        std::vector<double> unit(nodes, 0);
        unit[j] = 1;
        influence[j] = Deflection(column, unit);
    }
    std::vector<double> initial = Deflection(column, firstOrder);
    double largest = 0;
    for (double w : initial) largest = std::max(largest, std::abs(w));
    // The imperfection takes the shape and direction of the first-order deflection, scaled to the
    // given largest value. Without first-order bending there is no shape to scale, and the column
    // starts straight.
    for (double& w : initial) w = largest > 1e-20 ? w * column.imperfection / largest : 0;

    const auto moments = [&](const std::vector<double>& w, double factor) {
        std::vector<double> m(nodes);
        for (int i = 0; i < nodes; ++i) {
            // The arm of the axial load: for a cantilever it follows the head, so the distance to
            // node i counts; between supports it is the deflection itself.
            const double lever = cantilever ? w[0] - w[i] : w[i];
            m[i] = factor * (firstOrder[i] + column.compression * lever);
        }
        return m;
    };

    // Newton's method on w = w0 + D·κ(M(w)).
    std::vector<double> jacobian(nodes * nodes);
    std::vector<double> residual(nodes);
    std::vector<double> step(nodes);
    std::vector<double> curvature(nodes);
    std::vector<double> slope(nodes);
    const auto equilibrium = [&](double factor, std::vector<double> w) -> std::optional<std::vector<double>> {
        // Compression is positive for the column but negative for the section.
        const double n = -factor * column.compression;
        const double p = factor * column.compression;
        section.StartLoadStep(n);
        // The residual w − w0 − D·κ and its norm; nothing when a section fails.
        const auto evaluate = [&](const std::vector<double>& at) -> std::optional<double> {
            const auto m = moments(at, factor);
            for (int i = 0; i < nodes; ++i) {
                const auto c = section.At(n, m[i], i);
                // A failure here leaves curvature and slope partly overwritten. NewtonEquilibrium
                // evaluates again before it asks for the tangent, or gives up.
                if (!c) return std::nullopt;
                curvature[i] = c->k;
                slope[i] = c->dk;
            }
            double norm = 0;
            for (int r = 0; r < nodes; ++r) {
                double elastic = 0;
                for (int j = 0; j < nodes; ++j) elastic += influence[j][r] * curvature[j];
                residual[r] = at[r] - initial[r] - elastic;
                norm += residual[r] * residual[r];
            }
            return std::sqrt(norm);
        };
        const auto tangentSign = [&]() {
            for (int r = 0; r < nodes; ++r) {
                double toHead = 0;
                for (int j = 0; j < nodes; ++j) {
                    const double term = influence[j][r] * slope[j] * p;
                    // The identity minus the effect of the deflections on themselves through
                    // moment and curvature. The sign differs because a cantilever's moment falls
                    // with the node's own deflection.
                    jacobian[r * nodes + j] = (r == j ? 1 : 0) + (cantilever ? term : -term);
                    toHead += term;
                }
                // The head's deflection enters the moment at every node, so column 0 also gets the
                // sum of the row; the node's own term for j = 0 cancels, its arm being zero.
                if (cantilever) jacobian[r * nodes] -= toHead;
                step[r] = -residual[r];
            }
            // Jacobian and step are overwritten by the solution, so both are filled anew on each
            // call.
            return SolveDense(jacobian, step, nodes);
        };
        return NewtonEquilibrium(std::move(w), residual, step, evaluate, tangentSign);
    };

    Equilibrium result;
    const auto [factor, w] = FollowLoad(initial, equilibrium);
    result.stands = factor >= 1;
    result.loadFactor = factor;
    result.deflection = w;
    result.moment = moments(w, factor);
    return result;
}

// The deflections come from the stiffness laws and the resistance from the design laws. The check
// ends early if the column does not reach full load or the axial force alone exceeds the section,
// leaving the utilisation uncomputed.
Check CheckColumn(const Column& column, const Section& section, const Materials& materials, double ratio) {
    const SectionLaws laws(section, materials, ratio);
    FibreSection response(laws);
    Check check{Solve(column, response)};
    if (!check.equilibrium.stands) return check;
    const double n = -column.compression;
    const auto positive = MomentResistance(laws, n, 1);
    const auto negative = MomentResistance(laws, n, -1);
    if (!positive || !negative) return check;
    for (double m : check.equilibrium.moment) {
        const double resistance = m >= 0 ? *positive : *negative;
        // A resistance of zero or less makes the utilisation infinite, so such a section cannot
        // pass.
        check.utilisation = std::max(check.utilisation, resistance > 0 ? std::abs(m) / resistance : kInfinity);
    }
    check.resists = check.utilisation <= 1;
    return check;
}

std::optional<double> LeastRatio(const Column& column, const Section& section, const Materials& materials, double guess,
                                 double largest, double tolerance) {
    // Every trial ratio builds its laws and section state from new, so no trial depends on the one
    // before.
    return LeastRatio([&](double ratio) { return CheckColumn(column, section, materials, ratio).Holds(); }, guess,
                      largest, tolerance);
}

// Brackets the least ratio by steps of 1.25 around the guess and then bisects, taking for granted
// that more steel never makes a passing column fail. With a guess of 1 and a true value of 1.3 it
// tries 1.25, then 1.5625, and bisects between them.
std::optional<double> LeastRatio(const std::function<bool(double)>& holds, double guess, double largest,
                                 double tolerance) {
    constexpr double kWiden = 1.25;
    double low = 0;
    double high = 0;
    if (holds(guess)) {
        high = guess;
        low = guess / kWiden;
        while (holds(low)) {
            high = low;
            // Below this, bisected from no steel on.
            if (low < 0.01) {
                if (holds(0)) return 0;
                low = 0;
                break;
            }
            low /= kWiden;
        }
    } else {
        low = guess;
        high = guess * kWiden;
        while (!holds(high)) {
            // The upper bound is cut to largest, so largest itself has been tried before the
            // search gives up.
            if (high >= largest) return std::nullopt;
            low = high;
            high = std::min(high * kWiden, largest);
        }
    }
    while (high - low > tolerance * high) {
        const double middle = (low + high) / 2;
        (holds(middle) ? high : low) = middle;
    }
    // The upper bound is returned because it has passed the check, while the lower one has failed
    // it.
    return high;
}

}  // namespace fibremodel
