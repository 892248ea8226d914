// The fibre model in skew bending (tests/colsolver/SkewFibreColumn.h) held against closed forms and against the model
// in one plane.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "tests/colsolver/SkewFibreColumn.h"
#include "tests/support/kernel/KernelColumn.h"

namespace fibremodel {
namespace {

constexpr double kCell = 0.02;  // [m]
constexpr double kAccuracy = 0.005;
// The least ratios of both models agree to within this share; each is sought to within a quarter of it.
constexpr double kAgreement = 0.01;
constexpr double kSearchTolerance = kAgreement / 4;
constexpr double kLargestRatio = 8;

SkewSection Catalogued(const testsupport::CatalogPolygon& polygon, double cell = kCell) {
    std::vector<std::array<double, 2>> corners;
    for (const auto& corner : polygon.corners) corners.push_back({corner[0], corner[1]});
    std::vector<std::array<double, 3>> bars;
    for (const auto& bar : polygon.bars) bars.push_back({bar.x, bar.y, bar.share});
    return SkewSection::Polygon(corners, bars, cell);
}

SkewSection Angle() { return Catalogued(testsupport::AnglePolygon(0.6f, 0.2f)); }

// The plane moments (My, −Mx) of the kernel's (Mx, My).
PlanePair InPlanes(PlanePair moments) { return {moments[1], -moments[0]}; }

TEST(SkewFibreModel, CutsAnOutlineIntoItsAreaAndInertia) {
    const SkewSection angle = Angle();
    // Legs of 0.6 × 0.2 from the same corner (in the catalogue's floats): the centroid lies 0.22 from either outer
    // face.
    const double leg = 0.6f;
    const double thickness = 0.2f;
    const double area = leg * thickness + (leg - thickness) * thickness;
    EXPECT_NEAR(angle.area, area, 1e-12);
    double sum = 0;
    double x = 0;
    double y = 0;
    for (const AreaFibre& fibre : angle.concrete) {
        sum += fibre.area;
        x += fibre.area * fibre.x;
        y += fibre.area * fibre.y;
    }
    EXPECT_NEAR(sum, area, 1e-12);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    const double first = leg * thickness;
    const double second = (leg - thickness) * thickness;
    const double c = (first * leg / 2 + second * thickness / 2) / area;
    EXPECT_NEAR(angle.corners.front()[0], -c, 1e-9);
    EXPECT_NEAR(angle.corners.front()[1], -c, 1e-9);
    // Of the two legs about their own centroids and then the section's: Ixx = Iyy, Ixy = Σ A·dx·dy.
    const double ixx = thickness * std::pow(leg, 3) / 12 + first * std::pow(leg / 2 - c, 2) +
                       (leg - thickness) * std::pow(thickness, 3) / 12 + second * std::pow(thickness / 2 - c, 2);
    const double ixy =
        first * (leg / 2 - c) * (thickness / 2 - c) + second * (thickness / 2 - c) * ((leg + thickness) / 2 - c);
    const auto inertia = angle.Inertia();
    // The cells miss their own second moments, h²/12 of their area.
    EXPECT_NEAR(inertia[0], ixx, area * kCell * kCell / 12 + 1e-12);
    EXPECT_NEAR(inertia[1], ixx, area * kCell * kCell / 12 + 1e-12);
    EXPECT_NEAR(inertia[2], ixy, area * kCell * kCell / 12);
    double shares = 0;
    for (const AreaFibre& bar : angle.bars) shares += bar.area;
    EXPECT_NEAR(shares, 1, 1e-12);
}

// Elastic columns of the angle, whose product of inertia couples the planes: in the principal axes of its inertia
// they are two columns in one plane each, with the closed forms of the model in one plane.
TEST(SkewFibreModel, ElasticColumnsBendAboutThePrincipalAxes) {
    constexpr double kModulus = 3e7;
    const SkewSection angle = Angle();
    const auto inertia = angle.Inertia();
    ElasticSkewSection section(kModulus, inertia);
    // The plane moments m = E·J·κ with J = [[Ixx, Ixy], [Ixy, Iyy]]: its eigenvectors are the principal axes.
    const double mean = (inertia[0] + inertia[1]) / 2;
    const double radius = std::hypot((inertia[0] - inertia[1]) / 2, inertia[2]);
    const double angleOfAxis = std::atan2(2 * inertia[2], inertia[0] - inertia[1]) / 2;
    const std::array<PlanePair, 2> axes{PlanePair{std::cos(angleOfAxis), std::sin(angleOfAxis)},
                                        PlanePair{-std::sin(angleOfAxis), std::cos(angleOfAxis)}};
    const std::array<double, 2> principal{mean + radius, mean - radius};
    ASSERT_LT(principal[1], 0.5 * principal[0]);  // the weak axis is far weaker
    const auto along = [&](PlanePair m, int axis) { return m[0] * axes[axis][0] + m[1] * axes[axis][1]; };
    constexpr double kLength = 6;
    const double weakEuler = std::numbers::pi * std::numbers::pi * kModulus * principal[1] / (kLength * kLength);

    // Pinned ends under end moments in both planes, in single curvature about one axis and double about the other:
    // m(z) = M0·cos(kz) + (ML − M0·cos(kL))/sin(kL)·sin(kz) about each axis, k = √(P/EIi).
    SkewColumn pinned{.support = Support::PinnedEnds,
                      .length = kLength,
                      .compression = 0.6 * weakEuler,
                      .headMoment = {30, -20},
                      .footMoment = {10, 25}};
    const PlanePair head = InPlanes(pinned.headMoment);
    const PlanePair foot = InPlanes(pinned.footMoment);
    auto bent = Solve(pinned, section);
    ASSERT_TRUE(bent.stands);
    for (int node = 0; node <= pinned.elements; ++node) {
        const double z = kLength * node / pinned.elements;
        PlanePair exact{};
        for (int axis : {0, 1}) {
            const double k = std::sqrt(pinned.compression / (kModulus * principal[axis]));
            const double m0 = along(head, axis);
            const double ml = along(foot, axis);
            const double m =
                m0 * std::cos(k * z) + (ml - m0 * std::cos(k * kLength)) / std::sin(k * kLength) * std::sin(k * z);
            for (int i : {0, 1}) exact[i] += m * axes[axis][i];
        }
        const PlanePair found = InPlanes(bent.moment[node]);
        EXPECT_NEAR(found[0], exact[0], kAccuracy * 30) << node;
        EXPECT_NEAR(found[1], exact[1], kAccuracy * 30) << node;
    }

    // A bow in x alone: at mid-height 8e·EIi/L²·(sec(kL/2) − 1) about each axis, of the bow's share along it.
    pinned.headMoment = pinned.footMoment = {};
    pinned.bow = {0.02, 0};
    bent = Solve(pinned, section);
    ASSERT_TRUE(bent.stands);
    PlanePair middle{};
    for (int axis : {0, 1}) {
        const double stiffness = kModulus * principal[axis];
        const double half = kLength / 2 * std::sqrt(pinned.compression / stiffness);
        // The bow's curvature −8e/L² in the plane, as the moment that bends the column so.
        const double m = -8 * along(pinned.bow, axis) * stiffness / (kLength * kLength) * (1 / std::cos(half) - 1);
        for (int i : {0, 1}) middle[i] += m * axes[axis][i];
    }
    const PlanePair found = InPlanes(bent.moment[pinned.elements / 2]);
    EXPECT_NEAR(found[0], middle[0], kAccuracy * std::abs(middle[0]));
    EXPECT_NEAR(found[1], middle[1], kAccuracy * std::abs(middle[0]));
    // And the column buckles about its weak axis.
    pinned.compression = 1.2 * weakEuler;
    const auto beyond = Solve(pinned, section);
    EXPECT_FALSE(beyond.stands);
    EXPECT_NEAR(beyond.loadFactor * pinned.compression, weakEuler, kAccuracy * weakEuler);

    // A cantilever under a head force in y and an inclination in x: at its foot (Hi + P·φi)·L·tan(u)/u about each
    // axis, u = L·√(P/EIi).
    const double cantileverEuler = weakEuler / 4;
    SkewColumn cantilever{
        .length = kLength, .compression = 0.5 * cantileverEuler, .headForce = {0, 10}, .inclination = {0.005, 0}};
    const auto leaning = Solve(cantilever, section);
    ASSERT_TRUE(leaning.stands);
    PlanePair atFoot{};
    for (int axis : {0, 1}) {
        const double u = kLength * std::sqrt(cantilever.compression / (kModulus * principal[axis]));
        const double force =
            along(cantilever.headForce, axis) + cantilever.compression * along(cantilever.inclination, axis);
        for (int i : {0, 1}) atFoot[i] += force * kLength * std::tan(u) / u * axes[axis][i];
    }
    const PlanePair foot2 = InPlanes(leaning.moment.back());
    const double scale = std::hypot(atFoot[0], atFoot[1]);
    EXPECT_NEAR(foot2[0], atFoot[0], kAccuracy * scale);
    EXPECT_NEAR(foot2[1], atFoot[1], kAccuracy * scale);
}

// Bent in a plane of symmetry, the mean curvature is that of the model in one plane, uncracked, just cracked and well
// cracked; askew on the angle, its derivatives by the moments are those of its course.
TEST(SkewFibreModel, InterpolatesTheCurvatureVectorBetweenTheStates) {
    const Materials materials;
    const std::vector<std::array<double, 3>> cornerBars{
        {-0.15, -0.15, 1}, {0.15, -0.15, 1}, {0.15, 0.15, 1}, {-0.15, 0.15, 1}};
    const Section strips = Section::Rectangle(0.4, 0.4, cornerBars, 80);
    // Cells as fine as those strips.
    const SkewSection cells =
        SkewSection::Polygon({{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}}, cornerBars, 0.4 / 80);
    const SectionLaws plane(strips, materials, 1);
    const SkewLaws skew(cells, materials, 1);
    FibreSection inOnePlane(plane);
    SkewFibreSection inBoth(skew);
    constexpr double kN = -1000;
    inOnePlane.StartLoadStep(kN);
    const double cracking = inOnePlane.CrackingMoment(kN, 1);
    for (double share : {0.5, 1.05, 1.5, 2.0}) {
        SCOPED_TRACE(share);
        const auto expected = inOnePlane.At(kN, share * cracking, 0);
        const auto found = inBoth.At(kN, {share * cracking, 0}, 0);
        ASSERT_TRUE(expected && found);
        EXPECT_NEAR(found->k[0], expected->k, kAccuracy * expected->k);
        EXPECT_NEAR(found->k[1], 0, 1e-9 * expected->k);
        EXPECT_NEAR(found->flexibility[0][0], expected->dk, kAccuracy * expected->dk);
        EXPECT_NEAR(found->flexibility[1][0], 0, 1e-9 * expected->dk);
    }
    // Beyond what the section carries under the stiffness laws.
    EXPECT_FALSE(inBoth.At(kN, {3 * cracking, 0}, 0));

    const SkewSection angle = Angle();
    const SkewLaws angleLaws(angle, materials, 1);
    SkewFibreSection section(angleLaws);
    for (const PlanePair m : {PlanePair{60, 20}, PlanePair{-30, 90}, PlanePair{150, -40}}) {
        SCOPED_TRACE(testing::Message() << m[0] << ", " << m[1]);
        const auto at = section.At(kN, m, 0);
        ASSERT_TRUE(at);
        for (int j : {0, 1}) {
            constexpr double kStep = 0.01;  // [kNm]
            PlanePair above = m;
            PlanePair below = m;
            above[j] += kStep;
            below[j] -= kStep;
            const auto up = section.At(kN, above, 0);
            const auto down = section.At(kN, below, 0);
            ASSERT_TRUE(up && down);
            for (int i : {0, 1}) {
                const double slope = (up->k[i] - down->k[i]) / (2 * kStep);
                const double scale = std::abs(at->flexibility[0][0]) + std::abs(at->flexibility[1][1]);
                EXPECT_NEAR(at->flexibility[i][j], slope, kAgreement * scale) << i << j;
            }
        }
    }
}

// In a plane of symmetry the resistance is that of the model in one plane, of either sign; askew, the chords of the
// sampled directions lie within it (but for the unevenness that the cells give its outline).
TEST(SkewFibreModel, ResistsAsTheModelInOnePlane) {
    const Materials materials;
    const auto tee = testsupport::TeePolygon();
    std::vector<std::array<double, 2>> corners;
    for (const auto& corner : tee.corners) corners.push_back({corner[0], corner[1]});
    std::vector<std::array<double, 3>> bars;
    for (const auto& bar : tee.bars) bars.push_back({bar.x, bar.y, bar.share});
    const Section strips = Section::Polygon(corners, bars, 80);
    const SkewSection cells = Catalogued(tee);
    const SectionLaws plane(strips, materials, 2);
    const SkewLaws skew(cells, materials, 2);
    for (double n : {-3000.0, -1000.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "N " << n);
        const SkewResistance resistance(skew, n);
        ASSERT_TRUE(resistance.Valid());
        for (int sign : {1, -1}) {
            const auto moment = MomentResistance(plane, n, sign);  // its size
            ASSERT_TRUE(moment);
            // The tee's plane is that of y, whose plane moment compresses the flange where it is positive.
            EXPECT_NEAR(resistance.Utilisation({0, sign * *moment}), 1, kAccuracy);
            EXPECT_NEAR(resistance.Utilisation({0, 0.5 * sign * *moment}), 0.5, kAccuracy);
        }
        for (double angle = 0.1; angle < 6.3; angle += 0.7) {
            const PlanePair m{100 * std::cos(angle), 100 * std::sin(angle)};
            EXPECT_GE(resistance.Estimate(m), resistance.Utilisation(m) * (1 - 1e-3)) << angle;
            EXPECT_LT(resistance.Estimate(m), resistance.Utilisation(m) * (1 + kAccuracy)) << angle;
        }
    }
    EXPECT_FALSE(SkewResistance(skew, -7000).Valid());
}

// Bent in a plane of its symmetry, a section needs the least steel of the model in one plane: the tee in the plane of
// its web, the square in that of x.
TEST(SkewFibreModel, InAPlaneOfSymmetryItNeedsTheSteelOfTheModelInOnePlane) {
    struct Case {
        bool tee;
        Support support;
        double length;
        double compression;  // [kN]
        double headForce;    // [kN]
        double headMoment;   // [kNm], compressing the tee's flange
        double fctm;
        ConcreteLaw law;
    };
    const Case cases[] = {
        {false, Support::Cantilever, 5, 2025, 25, 0, 2.9, ConcreteLaw::ParabolaRectangle},
        {false, Support::PinnedEnds, 9, 2176, 0, 120, 0, ConcreteLaw::Nonlinear},
        {true, Support::Cantilever, 4, 2652, 100, 0, 2.9, ConcreteLaw::ParabolaRectangle},
        {true, Support::PinnedEnds, 10, 2210, 0, 400, 0, ConcreteLaw::Nonlinear},
    };
    const std::vector<std::array<double, 3>> cornerBars{
        {-0.15, -0.15, 1}, {0.15, -0.15, 1}, {0.15, 0.15, 1}, {-0.15, 0.15, 1}};
    const auto tee = testsupport::TeePolygon();
    std::vector<std::array<double, 2>> teeCorners;
    for (const auto& corner : tee.corners) teeCorners.push_back({corner[0], corner[1]});
    std::vector<std::array<double, 3>> teeBars;
    for (const auto& bar : tee.bars) teeBars.push_back({bar.x, bar.y, bar.share});
    const Section square = Section::Rectangle(0.4, 0.4, cornerBars, 80);
    const Section teeStrips = Section::Polygon(teeCorners, teeBars, 80);
    const SkewSection skewSquare =
        SkewSection::Polygon({{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}}, cornerBars, kCell);
    const SkewSection skewTee = Catalogued(tee);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.tee ? "tee" : "square") << ", " << c.length << " m");
        Materials materials;
        materials.fctm = c.fctm;
        materials.law = c.law;
        const Column plane{.support = c.support,
                           .length = c.length,
                           .compression = c.compression,
                           .headForce = c.headForce,
                           .headMoment = c.headMoment};
        SkewColumn skew{.support = c.support, .length = c.length, .compression = c.compression};
        // The tee bends in the plane of y, where a positive plane moment is a negative Mx.
        skew.headForce = c.tee ? PlanePair{0, c.headForce} : PlanePair{c.headForce, 0};
        skew.headMoment = c.tee ? PlanePair{-c.headMoment, 0} : PlanePair{0, c.headMoment};
        const auto inOnePlane =
            LeastRatio(plane, c.tee ? teeStrips : square, materials, 1, kLargestRatio, kSearchTolerance);
        const auto inBoth =
            LeastRatio(skew, c.tee ? skewTee : skewSquare, materials, 1, kLargestRatio, kSearchTolerance);
        ASSERT_TRUE(inOnePlane && inBoth);
        EXPECT_NEAR(*inBoth, *inOnePlane, kAgreement * *inOnePlane);
        std::printf("%s %4.1f m: one plane %.3f %%, both %.3f %%\n", c.tee ? "tee   " : "square", c.length, *inOnePlane,
                    *inBoth);
    }
}

}  // namespace
}  // namespace fibremodel
