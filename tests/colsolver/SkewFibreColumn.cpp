/*
 * Finds the equilibrium of a column bent about both axes and compares its moments with what the
 * section can resist. CheckColumn runs the chain: SkewLaws turns a strain plane into forces,
 * SkewFibreSection inverts that into curvatures for given force and moments, Solve iterates these
 * curvatures with the deflections over the nodes, and SkewResistance rates the resulting moments.
 * Tension and elongation are positive throughout, so a column's compression enters as a negative
 * n. Inside the solvers moments are plane moments (My, −Mx), each paired with the deflection in x
 * or y. SkewFibreSection keeps starting values per node between calls.
 */
#include "tests/colsolver/SkewFibreColumn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace fibremodel {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kPivotStrain = 2e-3;  // the end of the design's parabola, and the strain of its pivot
// Forces and moments are met to this share of the section's strength fck/γc·A (times its extent).
constexpr double kBalance = 1e-8;
constexpr int kPlaneSteps = 60;            // Newton steps of a strain plane
constexpr double kLeastPlaneShare = 1e-3;  // of such a step, shortened until the residual falls
constexpr int kSearchSteps = 60;           // of the bisections and the searches of a root
// The factor on the moments at cracking is found to within this, or its strain to within this share: the strain
// planes are not met more closely.
constexpr double kCrackingAccuracy = 1e-6;
constexpr int kDirections = 72;           // of the sampled limit planes, around the section
constexpr double kRefined = 0.97;         // nodes estimated within this share of the largest utilisation are found
constexpr double kNoMoment = 1e-9;        // [kNm]
constexpr double kRounding = 1e-9;        // a relative share that rounding can give or take
constexpr double kAngleAccuracy = 1e-10;  // [rad], of the direction whose limit moments point along a moment

using Corners = std::vector<std::array<double, 2>>;

// The area and the first moments ∫x dA, ∫y dA of an outline, signed by its orientation.
std::array<double, 3> OutlineMoments(const Corners& corners) {
    // The shoelace sum over the edges, the last corner joining the first. A clockwise outline
    // turns the sign of all three sums, so that a centroid, as moment over area, comes out the
    // same either way round.
    std::array<double, 3> sum{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % corners.size()];
        const double cross = a[0] * b[1] - b[0] * a[1];
        sum[0] += cross / 2;
        sum[1] += (a[0] + b[0]) * cross / 6;
        sum[2] += (a[1] + b[1]) * cross / 6;
    }
    return sum;
}

// The part of an outline on one side of a line of constant x (axis 0) or y (axis 1).
Corners Clip(const Corners& corners, int axis, double level, bool below) {
    // Walks the edges once, keeping corners on the wanted side and adding a point where an edge
    // crosses the line. Points on the line count as inside, so neighbouring strips share their
    // common border without a gap.
    Corners clipped;
    const auto inside = [&](const std::array<double, 2>& p) { return below ? p[axis] <= level : p[axis] >= level; };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % corners.size()];
        if (inside(a)) clipped.push_back(a);
        if (inside(a) != inside(b)) {
            // One end is inside and the other is not, so their coordinates along the axis differ
            // and the division is defined.
            const double t = (level - a[axis]) / (b[axis] - a[axis]);
            clipped.push_back({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])});
        }
    }
    return clipped;
}

// Solves the symmetric 3 × 3 system in place; false when it is singular.
bool Solve3(const std::array<double, 9>& matrix, std::array<double, 3>& rhs) {
    // Works on copies, since the matrix is the caller's tangent and is needed again afterwards.
    // The right-hand side is left as it was when SolveDense reports 0.
    std::vector<double> m(matrix.begin(), matrix.end());
    std::vector<double> r(rhs.begin(), rhs.end());
    if (SolveDense(m, r, 3) == 0) return false;
    for (int i = 0; i < 3; ++i) rhs[i] = r[i];
    return std::isfinite(r[0]) && std::isfinite(r[1]) && std::isfinite(r[2]);
}

// The derivatives of the curvatures κ = (−a, −b) by the plane moments m = −(∫σ·x, ∫σ·y) at constant N: the inverse
// of the tangent's bending block reduced by N. Nothing where that block is not positive definite.
std::optional<std::array<PlanePair, 2>> Flexibility(const std::array<double, 9>& t) {
    // The comparison is written negated so that a NaN is turned away along with zero and negative
    // stiffness.
    if (!(t[0] > 0)) return std::nullopt;
    // Holding N constant lets e0 follow the curvatures, which takes the coupling t[1]·t[3]/t[0]
    // off the bending stiffness. With s11 = 4, s12 = 1 and s22 = 2 the determinant is 7, and the
    // flexibility is (2/7, −1/7; −1/7, 4/7).
    const double s11 = t[4] - t[1] * t[3] / t[0];
    const double s12 = t[5] - t[1] * t[6] / t[0];
    const double s22 = t[8] - t[2] * t[6] / t[0];
    const double determinant = s11 * s22 - s12 * s12;
    if (!(s11 > 0) || !(determinant > 0)) return std::nullopt;
    return std::array<PlanePair, 2>{PlanePair{s22 / determinant, -s12 / determinant},
                                    PlanePair{-s12 / determinant, s11 / determinant}};
}

// The longer side of the box around the outline, parallel to the axes. It serves as the lever that
// turns a force tolerance into a moment tolerance.
double Extent(const SkewSection& section) {
    double extent = 0;
    for (int axis : {0, 1}) {
        double low = kInfinity;
        double high = -kInfinity;
        for (const auto& corner : section.corners) {
            low = std::min(low, corner[axis]);
            high = std::max(high, corner[axis]);
        }
        extent = std::max(extent, high - low);
    }
    return extent;
}

}  // namespace

// Cuts the outline into fibres by a grid over its bounding box and moves everything to the
// centroid of the concrete outline. The corners may run either way round but must enclose an area,
// since the centroid is divided by it.
SkewSection SkewSection::Polygon(const Corners& corners, const std::vector<std::array<double, 3>>& bars, double cell) {
    const auto whole = OutlineMoments(corners);
    const double orientation = whole[0] < 0 ? -1 : 1;
    const double cx = whole[1] / whole[0];
    const double cy = whole[2] / whole[0];
    std::array<double, 2> low{kInfinity, kInfinity};
    std::array<double, 2> high{-kInfinity, -kInfinity};
    for (const auto& corner : corners) {
        for (int axis : {0, 1}) {
            low[axis] = std::min(low[axis], corner[axis]);
            high[axis] = std::max(high[axis], corner[axis]);
        }
    }
    SkewSection section;
    section.area = std::abs(whole[0]);
    for (const auto& corner : corners) section.corners.push_back({corner[0] - cx, corner[1] - cy});
    // The cell size is an upper bound: a width of 0.35 with cells of 0.1 gives 4 columns of
    // 0.0875. Taking off kRounding keeps a quotient that lies a hair above 3 from giving a fourth
    // column.
    const int columns = std::max(1, static_cast<int>(std::ceil((high[0] - low[0]) / cell - kRounding)));
    const int rows = std::max(1, static_cast<int>(std::ceil((high[1] - low[1]) / cell - kRounding)));
    for (int i = 0; i < columns; ++i) {
        const double x0 = low[0] + (high[0] - low[0]) * i / columns;
        const double x1 = low[0] + (high[0] - low[0]) * (i + 1) / columns;
        // Clipping to the column first lets the inner loop cut a short outline instead of the
        // whole one.
        const Corners strip = Clip(Clip(corners, 0, x0, false), 0, x1, true);
        if (strip.size() < 3) continue;
        for (int j = 0; j < rows; ++j) {
            const double y0 = low[1] + (high[1] - low[1]) * j / rows;
            const double y1 = low[1] + (high[1] - low[1]) * (j + 1) / rows;
            const Corners piece = Clip(Clip(strip, 1, y0, false), 1, y1, true);
            if (piece.size() < 3) continue;
            const auto moments = OutlineMoments(piece);
            // The orientation of the whole outline makes the fibre's area positive for a clockwise
            // outline too. Slivers without area are dropped before the division by moments[0].
            const double area = moments[0] * orientation;
            if (!(area > 0)) continue;
            section.concrete.push_back({moments[1] / moments[0] - cx, moments[2] / moments[0] - cy, area});
        }
    }
    // Bars are stored as shares of the total steel, adding up to 1, so that the same section
    // serves any steel ratio: the laws multiply by SteelArea(). Bars given as 2, 1 and 1 become
    // 0.5, 0.25 and 0.25.
    double shares = 0;
    for (const auto& bar : bars) shares += bar[2];
    for (const auto& bar : bars) section.bars.push_back({bar[0] - cx, bar[1] - cy, shares > 0 ? bar[2] / shares : 0});
    return section;
}

// Returns ∫x², ∫y² and ∫xy in this order, about the centroid. Each fibre counts as a point at its
// own centroid, without its own inertia: a rectangle cut into 10 rows yields 99 % of its exact
// value across them.
std::array<double, 3> SkewSection::Inertia() const {
    std::array<double, 3> inertia{};
    for (const AreaFibre& fibre : concrete) {
        inertia[0] += fibre.area * fibre.x * fibre.x;
        inertia[1] += fibre.area * fibre.y * fibre.y;
        inertia[2] += fibre.area * fibre.x * fibre.y;
    }
    return inertia;
}

// The fibre laws receive a gross section that carries the area alone. gross_ has to be declared
// ahead of fibres_, as members are built in the order of their declaration and fibres_ takes it as
// an argument.
SkewLaws::SkewLaws(const SkewSection& section, const Materials& materials, double ratio)
    : section_(section), gross_{.area = section.area}, fibres_(gross_, materials, ratio) {}

// Sums stresses and tangents over the fibres into N, the moments and the 3 × 3 tangent, which
// holds the derivatives of (N, ∫σ·x, ∫σ·y) by (e0, a, b). Solve relies on this order for its
// residual and its Newton step.
SkewResultants SkewLaws::Stiffness(const StrainPlane& plane, SectionLaws::State state) const {
    SkewResultants r;
    auto& t = r.tangent;
    double gx = 0;
    double gy = 0;
    const auto add = [&](const AreaFibre& fibre, double area, double stress, double tangent) {
        const double force = stress * area;
        r.n += force;
        gx += force * fibre.x;
        gy += force * fibre.y;
        const double stiffness = tangent * area;
        t[0] += stiffness;
        t[1] += stiffness * fibre.x;
        t[2] += stiffness * fibre.y;
        t[4] += stiffness * fibre.x * fibre.x;
        t[5] += stiffness * fibre.x * fibre.y;
        t[8] += stiffness * fibre.y * fibre.y;
    };
    double stress = 0;
    double tangent = 0;
    // The state decides only whether the concrete may carry tension; the bars follow the same law
    // in both states.
    const bool tension = state == SectionLaws::State::Uncracked;
    for (const AreaFibre& fibre : section_.concrete) {
        fibres_.ConcreteStiffness(plane.At(fibre.x, fibre.y), tension, stress, tangent);
        add(fibre, fibre.area, stress, tangent);
    }
    for (const AreaFibre& bar : section_.bars) {
        fibres_.Steel(plane.At(bar.x, bar.y), stress, tangent);
        add(bar, bar.area * fibres_.SteelArea(), stress, tangent);
    }
    // Only the upper triangle is summed; the rest follows from symmetry and must be filled in
    // before the tangent is used as a full matrix.
    t[3] = t[1];
    t[6] = t[2];
    t[7] = t[5];
    r.mx = gy;
    r.my = -gx;
    return r;
}

// The counterpart of Stiffness for the resistance: the concrete follows its design law, and no
// tangent is summed because the limit planes are found by a search on N alone.
SkewResultants SkewLaws::Design(const StrainPlane& plane) const {
    SkewResultants r;
    double gx = 0;
    double gy = 0;
    const auto add = [&](const AreaFibre& fibre, double force) {
        r.n += force;
        gx += force * fibre.x;
        gy += force * fibre.y;
    };
    for (const AreaFibre& fibre : section_.concrete)
        add(fibre, fibres_.DesignConcreteStress(plane.At(fibre.x, fibre.y)) * fibre.area);
    double stress = 0;
    double tangent = 0;
    for (const AreaFibre& bar : section_.bars) {
        fibres_.Steel(plane.At(bar.x, bar.y), stress, tangent);
        add(bar, stress * bar.area * fibres_.SteelArea());
    }
    r.mx = gy;
    r.my = -gx;
    return r;
}

// Returns the largest strain first and the smallest second, so [0] is compared with cracking and
// [1] with crushing. The strain is linear over the section, so its extremes lie at corners and the
// fibres need not be visited.
std::array<double, 2> SkewLaws::StrainRange(const StrainPlane& plane) const {
    std::array<double, 2> range{-kInfinity, kInfinity};
    for (const auto& corner : section_.corners) {
        const double strain = plane.At(corner[0], corner[1]);
        range[0] = std::max(range[0], strain);
        range[1] = std::min(range[1], strain);
    }
    return range;
}

// Inverts the bending stiffness E·(∫x², ∫xy; ∫xy, ∫y²) once, as it does not change with the load.
// With ∫xy = 0 the entries reduce to 1/(E·∫x²) and 1/(E·∫y²), and the two planes no longer
// influence each other.
ElasticSkewSection::ElasticSkewSection(double modulus, std::array<double, 3> inertia) {
    const double determinant = modulus * modulus * (inertia[0] * inertia[1] - inertia[2] * inertia[2]);
    flexibility_ = {PlanePair{modulus * inertia[1] / determinant, -modulus * inertia[2] / determinant},
                    PlanePair{-modulus * inertia[2] / determinant, modulus * inertia[0] / determinant}};
}

// The axial force and the node are ignored: a linear section has the same flexibility everywhere
// and always gives an answer.
std::optional<SkewCurvature> ElasticSkewSection::At(double, PlanePair m, int) {
    SkewCurvature result{.flexibility = flexibility_};
    for (int i : {0, 1}) result.k[i] = flexibility_[i][0] * m[0] + flexibility_[i][1] * m[1];
    return result;
}

// Finds the strain plane that carries n and the plane moments m, by Newton's method from the given
// start and, failing that, from a straight section. A solution always has a positive definite
// bending block, which At relies on when it takes the flexibility without testing it.
std::optional<SkewFibreSection::Solution> SkewFibreSection::Solve(double n, PlanePair m, SectionLaws::State state,
                                                                  StrainPlane start) const {
    const SkewSection& shape = laws_.Shape();
    const double strength = 1000 * laws_.Material().fck / laws_.Material().gammaCStiff * shape.area;
    const double tolN = kBalance * strength;
    const double tolM = kBalance * strength * Extent(shape);
    // The plane moments are −(∫σ·x, ∫σ·y).
    const std::array<double, 3> target{n, -m[0], -m[1]};
    const auto residual = [&](const SkewResultants& r) {
        return std::array<double, 3>{r.n - target[0], -r.my - target[1], r.mx - target[2]};
    };
    const auto size = [&](const std::array<double, 3>& e) {
        // Each error is measured in its own tolerance, so forces and moments become comparable,
        // and a value below 1 means that all three are met.
        return std::max({std::abs(e[0]) / tolN, std::abs(e[1]) / tolM, std::abs(e[2]) / tolM});
    };
    const auto attempt = [&](StrainPlane plane) -> std::optional<Solution> {
        SkewResultants r = laws_.Stiffness(plane, state);
        auto error = residual(r);
        double norm = size(error);
        for (int step = 0; step < kPlaneSteps; ++step) {
            if (norm < 1) {
                const double limit = laws_.Material().epsCu * (1 + kRounding);
                // Balance alone is not enough: a plane that crushes the concrete, or one on which
                // the section has no stiffness left, does not count as a solution.
                if (laws_.StrainRange(plane)[1] < -limit || !Flexibility(r.tangent)) return std::nullopt;
                return Solution{plane, r};
            }
            std::array<double, 3> change{-error[0], -error[1], -error[2]};
            if (!Solve3(r.tangent, change)) return std::nullopt;
            // The residual must fall, or the plane is taken a short way on all the same: the tangent of the
            // concrete's plateau and of yielded steel is nothing, so that a full step can overshoot.
            for (double share = 1;; share /= 2) {
                // The step is halved from 1 down to 1/1024, the first share below
                // kLeastPlaneShare, which is taken whatever its residual. That is eleven trials at
                // most, after which Newton goes on from the new plane.
                const StrainPlane trial{plane.e0 + share * change[0], plane.a + share * change[1],
                                        plane.b + share * change[2]};
                const SkewResultants next = laws_.Stiffness(trial, state);
                const auto nextError = residual(next);
                const double nextNorm = size(nextError);
                if (nextNorm < norm || share < kLeastPlaneShare) {
                    plane = trial;
                    r = next;
                    error = nextError;
                    norm = nextNorm;
                    break;
                }
            }
        }
        return std::nullopt;
    };
    if (auto found = attempt(start)) return found;
    // From the straight section that carries N alone, as its elastic part gives it.
    const double axial = n / (laws_.StiffnessModulus() * shape.area);
    // Clamping keeps the start within the pivot strain: an elastic estimate of −0.004 starts at
    // −0.002 instead of far out, where the concrete offers no tangent to steer by.
    return attempt({.e0 = std::clamp(axial, -kPivotStrain, kPivotStrain)});
}

// Finds the share of the moments at which the most strained corner of the uncracked section just
// reaches the cracking strain, with n held in full, and the derivative of that share by m. The
// caller must have seen the full moments crack the section, otherwise 1 is no upper bound. The
// start plane is moved along with the search.
std::optional<double> SkewFibreSection::CrackingFactor(double n, PlanePair m, StrainPlane& start, double guess,
                                                       PlanePair& slope) {
    slope = {0, 0};
    const double cracking = laws_.CrackingStrain();
    // The state under n alone is the same for all nodes of a load step, so it is solved once per
    // axial force. A failure is kept too, as an empty excess. The negated comparison also holds
    // for a NaN.
    if (!(n == axialForce_)) {
        axialForce_ = n;
        const auto straight = Solve(n, {0, 0}, SectionLaws::State::Uncracked, {});
        axialExcess_.reset();
        if (straight) axialExcess_ = laws_.StrainRange(straight->plane)[0] - cracking;
    }
    if (!axialExcess_) return std::nullopt;
    // The axial force cracks the section by itself. A factor of 0 makes the curvature fully
    // cracked, and the slope stays zero.
    if (*axialExcess_ >= 0) return 0;
    // At the most strained corner ε = c·P with c = (1, x, y), and the plane P moves with the factor f as
    // T·dP = (0, −m·df), T the tangent: dε/df = −w·m with w the bending part of T⁻¹·c. Newton's steps on f within
    // the bracket of no moment and the full moments, which crack the section.
    double low = 0;
    double high = 1;
    double factor = std::clamp(guess, 0.0, 1.0);
    std::array<double, 3> w{};
    for (int i = 0; i < kSearchSteps; ++i) {
        const auto at = Solve(n, {factor * m[0], factor * m[1]}, SectionLaws::State::Uncracked, start);
        if (!at) return std::nullopt;
        start = at->plane;
        double largest = -kInfinity;
        for (const auto& c : laws_.Shape().corners) {
            const double strain = at->plane.At(c[0], c[1]);
            if (strain > largest) {
                largest = strain;
                w = {1, c[0], c[1]};
            }
        }
        // The tangent is symmetric, so solving it for c gives the sensitivity of this corner's
        // strain to every load at once, and the slope below needs no further solution.
        if (!Solve3(at->resultants.tangent, w)) return std::nullopt;
        const double along = w[1] * m[0] + w[2] * m[1];
        const double excess = largest - cracking;
        (excess < 0 ? low : high) = factor;
        // A moment that does not raise the strain gives NAN, which fails the bracket test in the
        // next line and so leads to a bisection, as does any Newton step out of the bracket.
        double next = along < 0 ? factor + excess / along : NAN;
        if (!(next > low && next < high)) next = (low + high) / 2;
        if (std::abs(excess) < kCrackingAccuracy * cracking || std::abs(next - factor) < kCrackingAccuracy) {
            // Keeping the corner at the cracking strain while m changes requires w·(m·df + f·dm) =
            // 0, hence df/dm = −f·w/(w·m).
            if (along != 0) slope = {-factor * w[1] / along, -factor * w[2] / along};
            return factor;
        }
        factor = next;
    }
    return std::nullopt;
}

// Gives the mean curvature of the cracked and uncracked section and its derivatives by the
// moments. The starts of each node are kept from call to call, so that a small change of load
// begins close to its solution.
std::optional<SkewCurvature> SkewFibreSection::At(double n, PlanePair m, int node) {
    if (static_cast<int>(starts_.size()) <= node) starts_.resize(node + 1);
    Starts& start = starts_[node];
    const auto curvature = [](const Solution& solution) {
        const auto flexibility = Flexibility(solution.resultants.tangent);
        // The optional is taken without a test because Solve has already refused planes without a
        // flexibility.
        return SkewCurvature{{-solution.plane.a, -solution.plane.b}, *flexibility};
    };
    const auto solve = [&](SectionLaws::State state, StrainPlane& from) -> std::optional<SkewCurvature> {
        const auto solution = Solve(n, m, state, from);
        if (!solution) return std::nullopt;
        from = solution->plane;
        return curvature(*solution);
    };
    // Without tensile strength there is no uncracked state to interpolate with.
    if (laws_.Material().fctm <= 0) return solve(SectionLaws::State::Cracked, start.cracked);
    const auto uncrackedPlane = Solve(n, m, SectionLaws::State::Uncracked, start.uncracked);
    if (!uncrackedPlane) return std::nullopt;
    start.uncracked = uncrackedPlane->plane;
    const SkewCurvature uncracked = curvature(*uncrackedPlane);
    // Up to cracking the uncracked curvature holds alone. Just beyond it the factor is still near
    // 1 and zeta near 0, so the curvature goes on without a jump.
    if (laws_.StrainRange(uncrackedPlane->plane)[0] <= laws_.CrackingStrain()) return uncracked;

    const auto cracked = solve(SectionLaws::State::Cracked, start.cracked);
    if (!cracked) return std::nullopt;
    PlanePair slope{};
    const auto factor = CrackingFactor(n, m, start.cracking, start.factor, slope);
    if (!factor) return std::nullopt;
    start.factor = *factor;
    // The weight of the cracked state grows with the square of the distance from cracking: moments
    // twice those at cracking give a factor of 0.5 and a zeta of 0.75, three quarters cracked and
    // one quarter uncracked.
    const double zeta = 1 - *factor * *factor;
    SkewCurvature result;
    for (int i : {0, 1}) {
        result.k[i] = zeta * cracked->k[i] + (1 - zeta) * uncracked.k[i];
        for (int j : {0, 1}) {
            // The last term is the product rule: zeta itself changes with the moments, by
            // −2·f·df/dm, and shifts the curvature between the two states. Without it the column's
            // Newton steps would have a wrong tangent in cracked nodes.
            result.flexibility[i][j] = zeta * cracked->flexibility[i][j] + (1 - zeta) * uncracked.flexibility[i][j] -
                                       2 * *factor * slope[j] * (cracked->k[i] - uncracked.k[i]);
        }
    }
    return result;
}

// Samples the limit moments for compressed edges all around the section at the axial force n, as a
// table for Estimate and as brackets for Utilisation. With 72 directions the samples are 5° apart.
SkewResistance::SkewResistance(const SkewLaws& laws, double n) : laws_(laws), n_(n) {
    const Materials& materials = laws.Material();
    const double tension = laws.Design({.e0 = materials.epsSu}).n;
    const double compression = laws.Design({.e0 = -kPivotStrain}).n;
    // Bounds n by uniform elongation at the steel's limit and uniform shortening at the pivot
    // strain. Outside of them no limit plane is sought and the tables stay empty, so the public
    // queries test valid_ before they look anything up.
    valid_ = n <= tension && n >= compression;
    if (!valid_) return;
    for (int i = 0; i <= kDirections; ++i) {
        const double direction = 2 * std::numbers::pi * i / kDirections;
        directions_.push_back(direction);
        if (i < kDirections) {
            moments_.push_back(LimitMoments(direction));
            angles_.push_back(AngleOf(moments_.back(), direction));
        } else {
            // The first sample is repeated one turn later, which closes the curve: each angle then
            // lies between two neighbouring entries and needs no wrap-around.
            moments_.push_back(moments_.front());
            angles_.push_back(angles_.front() + 2 * std::numbers::pi);
        }
    }
}

double SkewResistance::AngleOf(PlanePair moments, double direction) {
    // Picks the turn of the angle nearest to the direction, so that the table does not jump at
    // ±180°. A direction of 355° with moments at −3° gives 357°.
    return direction + std::remainder(std::atan2(moments[1], moments[0]) - direction, 2 * std::numbers::pi);
}

// The moments at which the section reaches its limit strains under n_, with the compressed edge
// facing the angle. Unless the section is symmetric about that direction, the moments point
// somewhat aside from it, which is why Utilisation has to search for the direction.
PlanePair SkewResistance::LimitMoments(double angle) const {
    const double cx = std::cos(angle);
    const double cy = std::sin(angle);
    // The depth below the compressed edge, which faces the direction: u = edge − (x, y)·(cx, cy).
    double edge = -kInfinity;
    double far = kInfinity;
    for (const auto& corner : laws_.Shape().corners) {
        const double along = corner[0] * cx + corner[1] * cy;
        edge = std::max(edge, along);
        far = std::min(far, along);
    }
    double deepestBar = edge;
    for (const AreaFibre& bar : laws_.Shape().bars) deepestBar = std::min(deepestBar, bar.x * cx + bar.y * cy);
    const double h = edge - far;
    // Bars on the compressed edge alone leave the steel's limit to the far edge.
    const double d = std::max(edge - deepestBar, kRounding * h);
    const auto plane = [&](double t) {
        const LimitStrains limit = LimitPlane(laws_.Material(), h, d, t);
        const double g = limit.gradient;
        // Rewrites the strain limit.edge + g·u, given over the depth u, as a plane in x and y:
        // inserting u = edge − (x·cx + y·cy) yields these three coefficients.
        return laws_.Design({.e0 = limit.edge + g * edge, .a = -g * cx, .b = -g * cy});
    };
    // The limit planes form a family with one parameter t; the member whose axial force equals n_
    // is the one wanted.
    return plane(LimitPlaneOf([&](double t) { return plane(t).n; }, n_)).PlaneMoments();
}

int SkewResistance::Bracket(double& angle) const {
    const double turn = 2 * std::numbers::pi;
    // Brings the angle into the turn that starts at the first sample, and hands it back so that
    // the caller's differences to angles_ are in the same turn. The inner fmod can be negative,
    // hence the added turn: −1.1 rad past the start becomes 5.18.
    angle = angles_.front() + std::fmod(std::fmod(angle - angles_.front(), turn) + turn, turn);
    // The search assumes ascending angles and stops at the last but one entry, so that sample + 1
    // always exists.
    int sample = 0;
    while (sample + 2 < static_cast<int>(angles_.size()) && angles_[sample + 1] <= angle) ++sample;
    return sample;
}

std::optional<SkewResistance::Ray> SkewResistance::RayOf(PlanePair m) const {
    const double size = std::hypot(m[0], m[1]);
    // Moments this small have no meaningful direction; the callers report a utilisation of 0 for
    // them.
    if (size < kNoMoment) return std::nullopt;
    double angle = std::atan2(m[1], m[0]);
    const int sample = Bracket(angle);
    return Ray{size, angle, sample};
}

// A cheap utilisation from the sampled table alone, without a new limit plane. It tells
// CheckColumn which nodes are worth the exact search.
double SkewResistance::Estimate(PlanePair m) const {
    if (!valid_) return kInfinity;
    const auto along = RayOf(m);
    if (!along) return 0;
    const double size = along->size;
    // Where the ray of m meets the chord between the two samples.
    const PlanePair& a = moments_[along->sample];
    const PlanePair& b = moments_[along->sample + 1];
    const PlanePair ray{m[0] / size, m[1] / size};
    const double across = ray[0] * (b[1] - a[1]) - ray[1] * (b[0] - a[0]);
    // Solves a + s·(b − a) = reach·ray for the reach. With a = (100, 0), b = (0, 100) and m = (30,
    // 30) the reach is 70.7 and the size 42.4, a utilisation of 0.6.
    const double reach = across != 0 ? (a[0] * (b[1] - a[1]) - a[1] * (b[0] - a[0])) / across : 0;
    return reach > 0 ? size / reach : kInfinity;
}

// The exact counterpart of Estimate: the size of m over the size of the limit moments in the same
// direction, at the same axial force.
double SkewResistance::Utilisation(PlanePair m) const {
    if (!valid_) return kInfinity;
    const auto along = RayOf(m);
    if (!along) return 0;
    const auto [size, angle, sample] = *along;
    // The direction whose limit moments point along m, by regula falsi with the Illinois halving.
    double low = directions_[sample];
    double high = directions_[sample + 1];
    // Bracket leaves atLow at or below zero and atHigh above it, so the root is enclosed and the
    // secant's denominator is positive.
    double atLow = angles_[sample] - angle;
    double atHigh = angles_[sample + 1] - angle;
    PlanePair found = moments_[sample];
    if (atLow == 0) return size / std::hypot(found[0], found[1]);
    int side = 0;
    for (int i = 0; i < kSearchSteps && high - low > kAngleAccuracy; ++i) {
        const double direction = (low * atHigh - high * atLow) / (atHigh - atLow);
        found = LimitMoments(direction);
        const double value = AngleOf(found, direction) - angle;
        if (std::abs(value) < kAngleAccuracy) break;
        if (value < 0) {
            low = direction;
            atLow = value;
            // The same end has moved twice running, so the value kept at the other end is halved.
            // This pulls the next secant towards that end, which would otherwise hardly move and
            // slow the search down.
            if (side == -1) atHigh /= 2;
            side = -1;
        } else {
            high = direction;
            atHigh = value;
            if (side == 1) atLow /= 2;
            side = 1;
        }
    }
    // Projecting the found moments onto m takes out the small angle that the search leaves.
    const double reach = (found[0] * m[0] + found[1] * m[1]) / size;
    return reach > 0 ? size / reach : kInfinity;
}

namespace {

// The deflection u'' = κ of the column from curvatures at its nodes that vary linearly between them.
std::vector<double> Deflection(const SkewColumn& column, const std::vector<double>& curvature) {
    // Integrates twice, node by node. The terms with h² are exact for a curvature that varies
    // linearly over an element. The result is linear in the curvatures, which lets Solve build it
    // up from unit cases.
    const int nodes = column.elements + 1;
    const double h = column.length / column.elements;
    std::vector<double> w(nodes, 0);
    double slope = 0;
    if (column.support == Support::Cantilever) {
        // From the fixed foot to the head.
        for (int i = nodes - 2; i >= 0; --i) {
            // Node 0 is the head and the last node the foot, where deflection and slope are zero.
            // The deflection has to be advanced before the slope, as it needs the slope at the
            // node it comes from.
            w[i] = w[i + 1] - h * slope + h * h * (2 * curvature[i + 1] + curvature[i]) / 6;
            slope -= h * (curvature[i] + curvature[i + 1]) / 2;
        }
    } else {
        for (int i = 0; i + 1 < nodes; ++i) {
            w[i + 1] = w[i] + h * slope + h * h * (2 * curvature[i] + curvature[i + 1]) / 6;
            slope += h * (curvature[i] + curvature[i + 1]) / 2;
        }
        const double end = w[nodes - 1];
        // The integration began with an arbitrary slope of zero; taking off a straight line brings
        // the far end back to zero and leaves the curvature untouched. A constant curvature κ over
        // two elements gives −κ·L²/8 at the middle.
        for (int i = 0; i < nodes; ++i) w[i] -= end * i / (nodes - 1);
    }
    return w;
}

}  // namespace

// Follows the load up to its full value and finds the deflections at which the section's
// curvatures and the moments on the deflected column agree. The unknowns are the x deflections of
// all nodes, then the y deflections, so that plane p at node i is found at p·nodes + i.
SkewEquilibrium Solve(const SkewColumn& column, SkewResponse& section) {
    const int nodes = column.elements + 1;
    const int unknowns = 2 * nodes;
    const bool cantilever = column.support == Support::Cantilever;
    // The first-order plane moments (My, −Mx) and the pre-deformation, both planes one after the other.
    std::vector<double> firstOrder(unknowns);
    std::vector<double> initial(unknowns);
    for (int i = 0; i < nodes; ++i) {
        const double z = column.length * i / column.elements;
        const double s = z / column.length;
        const PlanePair head{column.headMoment[1], -column.headMoment[0]};
        const PlanePair foot{column.footMoment[1], -column.footMoment[0]};
        for (int p : {0, 1}) {
            // On a cantilever the head's force adds moment with the distance z from the head;
            // between pinned ends the moment runs straight from head to foot, so 10 and 30 give 15
            // at a quarter of the length.
            firstOrder[p * nodes + i] =
                cantilever ? head[p] + column.headForce[p] * z : head[p] * (1 - s) + foot[p] * s;
            // The inclination vanishes at the foot. The bow is a parabola that reaches column.bow
            // at mid-height, where 4·s·(1 − s) = 1.
            initial[p * nodes + i] =
                cantilever ? column.inclination[p] * (column.length - z) : 4 * column.bow[p] * s * (1 - s);
        }
    }
    std::vector<std::vector<double>> influence(nodes);
    for (int j = 0; j < nodes; ++j) {
        std::vector<double> unit(nodes, 0);
        unit[j] = 1;
        // influence[j][r] is the deflection at node r from a unit curvature at node j. It is the
        // same for both planes and all load steps, so it is worked out once.
        influence[j] = Deflection(column, unit);
    }
    const auto moments = [&](const std::vector<double>& w, double factor) {
        std::vector<PlanePair> m(nodes);
        for (int i = 0; i < nodes; ++i) {
            for (int p : {0, 1}) {
                // The lever of the compression: measured from the deflected head on a cantilever,
                // from the straight line between the ends otherwise. The deflections contain the
                // pre-deformation, so it must not be added again.
                const double lever = cantilever ? w[p * nodes] - w[p * nodes + i] : -w[p * nodes + i];
                // The factor scales the first-order moments and the compression alike, but not the
                // pre-deformation, which is there from the start.
                m[i][p] = factor * (firstOrder[p * nodes + i] + column.compression * lever);
            }
        }
        return m;
    };

    // Newton's method on w = w0 + D·κ(M(w)) in both planes.
    std::vector<double> jacobian(unknowns * unknowns);
    std::vector<double> residual(unknowns);
    std::vector<double> step(unknowns);
    std::vector<double> curvature(unknowns);
    std::vector<std::array<PlanePair, 2>> flexibility(nodes);
    const auto equilibrium = [&](double factor, std::vector<double> w) -> std::optional<std::vector<double>> {
        const double n = -factor * column.compression;
        const double p = factor * column.compression;
        // Besides the norm it leaves curvature, residual and flexibility behind for the tangent,
        // which therefore belongs to the deflections evaluated last. A node whose section finds no
        // strain plane ends the evaluation without a value.
        const auto evaluate = [&](const std::vector<double>& at) -> std::optional<double> {
            const auto m = moments(at, factor);
            for (int i = 0; i < nodes; ++i) {
                const auto c = section.At(n, m[i], i);
                if (!c) return std::nullopt;
                curvature[i] = c->k[0];
                curvature[nodes + i] = c->k[1];
                flexibility[i] = c->flexibility;
            }
            double norm = 0;
            for (int plane : {0, 1}) {
                for (int r = 0; r < nodes; ++r) {
                    double elastic = 0;
                    for (int j = 0; j < nodes; ++j) elastic += influence[j][r] * curvature[plane * nodes + j];
                    const int row = plane * nodes + r;
                    residual[row] = at[row] - initial[row] - elastic;
                    norm += residual[row] * residual[row];
                }
            }
            return std::sqrt(norm);
        };
        // J = I − D·F·∂m/∂w, with ∂m/∂w = P·(δ0j − δij) on a cantilever and −P·δij between pinned ends.
        const auto tangentSign = [&]() {
            for (int a = 0; a < 2; ++a) {
                for (int r = 0; r < nodes; ++r) {
                    const int row = a * nodes + r;
                    for (int b = 0; b < 2; ++b) {
                        double toHead = 0;
                        for (int j = 0; j < nodes; ++j) {
                            const double term = influence[j][r] * flexibility[j][a][b] * p;
                            // Each entry is assigned anew, so nothing that the solver left in the
                            // matrix from the step before carries over. The flexibility's [a][b]
                            // couples the two planes.
                            jacobian[row * unknowns + b * nodes + j] = (row == b * nodes + j ? 1 : 0) + term;
                            toHead += term;
                        }
                        // A move of the head changes the lever at every node, so its column takes
                        // the whole sum with the opposite sign. This has to follow the inner loop,
                        // which assigns that same entry at j = 0.
                        if (cantilever) jacobian[row * unknowns + b * nodes] -= toHead;
                    }
                    step[row] = -residual[row];
                }
            }
            // The step goes in as the negative residual and comes out as the Newton step; the
            // value returned is the solver's own, 0 standing for a singular matrix.
            return SolveDense(jacobian, step, unknowns);
        };
        return NewtonEquilibrium(std::move(w), residual, step, evaluate, tangentSign);
    };

    const auto [factor, w] = FollowLoad(initial, equilibrium);
    // With a factor below 1 the deflections and moments are those of the part of the load that was
    // reached, not of the full load.
    SkewEquilibrium result{.stands = factor >= 1, .loadFactor = factor};
    const auto m = moments(w, factor);
    for (int i = 0; i < nodes; ++i) {
        result.deflection.push_back({w[i], w[nodes + i]});
        // Turns the plane moments (My, −Mx) back into (Mx, My), the order in which the column's
        // loads are given.
        result.moment.push_back({-m[i][1], m[i][0]});
    }
    return result;
}

// First the equilibrium with the laws for stiffness, then the resistance of the section at each
// node. A column that does not reach its full load comes back with its equilibrium alone, since
// its moments are not those of the full load.
SkewCheck CheckColumn(const SkewColumn& column, const SkewSection& section, const Materials& materials, double ratio) {
    const SkewLaws laws(section, materials, ratio);
    SkewFibreSection response(laws);
    SkewCheck check{Solve(column, response)};
    if (!check.equilibrium.stands) return check;
    // The axial force is the same in all nodes, so one table of limit moments serves the whole
    // column.
    const SkewResistance resistance(laws, -column.compression);
    if (!resistance.Valid()) {
        check.utilisation = kInfinity;
        return check;
    }
    std::vector<double> estimates;
    double largest = 0;
    for (const PlanePair& m : check.equilibrium.moment) {
        // The resistance works with plane moments, so (Mx, My) is turned into (My, −Mx) here and
        // again below.
        estimates.push_back(resistance.Estimate({m[1], -m[0]}));
        largest = std::max(largest, estimates.back());
    }
    for (std::size_t i = 0; i < estimates.size(); ++i) {
        const PlanePair& m = check.equilibrium.moment[i];
        // Only nodes that may govern get the exact search. With estimates of 0.50, 0.88 and 0.90
        // the threshold is 0.873, so the last two are searched and the first keeps its estimate.
        const double utilisation =
            estimates[i] >= kRefined * largest ? resistance.Utilisation({m[1], -m[0]}) : estimates[i];
        check.utilisation = std::max(check.utilisation, utilisation);
    }
    check.resists = check.utilisation <= 1;
    return check;
}

std::optional<double> LeastRatio(const SkewColumn& column, const SkewSection& section, const Materials& materials,
                                 double guess, double largest, double tolerance) {
    // Hands the search over to the LeastRatio that takes a predicate. Each ratio tried is checked
    // from scratch with its own laws and starting values, so a result does not depend on the
    // ratios tried before it.
    return LeastRatio([&](double ratio) { return CheckColumn(column, section, materials, ratio).Holds(); }, guess,
                      largest, tolerance);
}

}  // namespace fibremodel
