/*
 * Takes the steel area that the library finds for a load and asks an independent fibre model
 * whether slightly more steel carries the load and slightly less does not. The model is two nested
 * bisections: the outer one turns the strain plane until the resisting moment points along the
 * load's moment, the inner one shifts the neutral axis until the axial force fits. Each trial
 * plane is summed over the fibres of concrete and steel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tests/biaxdesign/DesignCase.h"

namespace {

using std::numbers::pi;

// A second, plain reckoning of the resistance: small fibres, and the strain planes of EC2 written with the depth x of
// the neutral axis from the most compressed corner. It shares nothing with the library but the material values.
class FibreSection {
public:
    explicit FibreSection(const DesignCase& section) : fc_(-section.input.concreteStress) {
        constexpr int kFibres = 100;
        constexpr int kRings = kFibres / 2;
        if (section.kind == OutlineKind::Circle) {
            const double radius = section.dimensions[0] / 2.0;
            for (int i = 0; i < kRings; ++i) {
                // The middle radius of the ring makes its fibres add up to its exact area, so the
                // 50 rings of 200 fibres together have the area of the full circle.
                const double r = radius * (i + 0.5) / kRings;
                for (int j = 0; j < 2 * kFibres; ++j) {
                    const double angle = 2 * pi * (j + 0.5) / (2 * kFibres);
                    concrete_.push_back(
                        {r * std::cos(angle), r * std::sin(angle), r * (radius / kRings) * (2 * pi / (2 * kFibres))});
                }
            }
            for (int j = 0; j < 2 * kFibres; ++j) outline_.push_back(OnCircle(radius, 2 * pi * j / (2 * kFibres)));
        } else {
            const double b = section.dimensions[0];
            const double h = section.dimensions[1];
            for (int i = 0; i < kFibres * kFibres; ++i) {
                const int column = i % kFibres, row = i / kFibres;
                // Fibres sit in the middle of their cells: with b = 0.4 the first column is at 0.4
                // * (0.005 - 0.5) = -0.198.
                concrete_.push_back({b * ((column + 0.5) / kFibres - 0.5), h * ((row + 0.5) / kFibres - 0.5),
                                     b * h / (kFibres * kFibres)});
            }
            // Corners are enough, as a distance along a straight direction has its extremes over a
            // rectangle there.
            outline_ = {{-b / 2, -h / 2, 0}, {b / 2, -h / 2, 0}, {-b / 2, h / 2, 0}, {b / 2, h / 2, 0}};
        }

        double totalWeight = 0;
        for (const BarRecord& bar : section.bars) totalWeight += bar.weight;
        for (const BarRecord& bar : section.bars) {
            // Shares add up to 1 over the section, so a fibre's steel area is As times its share.
            // The weights must not add up to 0.
            const double share = bar.weight / totalWeight;
            if (bar.kind == BarKind::Single) steel_.push_back({bar.x, bar.y, share});
            for (int j = 0; bar.kind == BarKind::Ring && j < 720; ++j) {
                steel_.push_back(OnCircle(bar.x, 2 * pi * j / 720));
                steel_.back().area = share / 720;
            }
        }
    }

    // The size of the moment that the section resists with the steel area As at the axial force N, in the direction
    // of the moment (My, Mx).
    double MomentCapacity(double As, double N, double My, double Mx) const {
        // The load needs a moment, since its direction is what the search aims at.
        const double loadAngle = std::atan2(Mx, My);
        // The moment points less than a quarter turn away from the side that the plane stretches.
        double low = loadAngle - pi / 2;
        double high = loadAngle + pi / 2;
        ModelPointForces resisting;
        // 36 halvings narrow the half turn to about 5e-11 radians.
        for (int step = 0; step < 36; ++step) {
            const double angle = (low + high) / 2;
            // The cross product of the load's moment and the resisting one is negative while the
            // latter lags behind in angle; the plane then has to turn further, so the lower bound
            // moves up.
            resisting = ForcesAt(As, N, angle);
            (My * resisting.Mx - Mx * resisting.My < 0 ? low : high) = angle;
        }
        // Shows that the search has met the direction; without that the size returned would belong
        // to another load. An ASSERT cannot stand here, as the function returns a value.
        EXPECT_NEAR(std::atan2(resisting.Mx, resisting.My), loadAngle, 1e-4);
        return std::hypot(resisting.My, resisting.Mx);
    }

private:
    struct Fibre {
        // The area is in m² for concrete, a share of the whole for steel, and 0 for points of the
        // outline, which serve for their position alone.
        double x, y, area;
    };

    static Fibre OnCircle(double radius, double angle) {
        return {radius * std::cos(angle), radius * std::sin(angle), 0};
    }

    // With the neutral axis normal to the angle's direction, on the side that it stretches, and placed so that the
    // section carries N.
    ModelPointForces ForcesAt(double As, double N, double angle) const {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const auto along = [&](const Fibre& f) { return c * f.x + s * f.y; };
        double top = 1e9, bottom = -1e9, farthestBar = -1e9;
        for (const Fibre& corner : outline_)
            top = std::min(top, along(corner)), bottom = std::max(bottom, along(corner));
        for (const Fibre& bar : steel_) farthestBar = std::max(farthestBar, along(bar));
        const double D = bottom - top;
        const double d = farthestBar - top;

        // The fraction runs between 0 and 1 and stands for a depth between minus and plus
        // infinity: 0.25 gives -D, 0.5 gives 0 and 0.75 gives D. The ends are left out because the
        // tangent has its poles there.
        double low = 1e-9;
        double high = 1 - 1e-9;
        ModelPointForces forces;
        for (int step = 0; step < 46; ++step) {
            const double fraction = (low + high) / 2;
            const double x = D * std::tan(pi * (fraction - 0.5));
            // A deeper neutral axis means more compression and a smaller N. While N is still above
            // the wanted value, the fraction therefore has to grow.
            forces = Integrate(As, [&](const Fibre& f) { return Strain(x, along(f) - top, D, d); });
            (forces.N > N ? low : high) = fraction;
        }
        return forces;
    }

    // At the depth t from the most compressed corner.
    static double Strain(double x, double t, double D, double d) {
        // Three kinds of plane, which meet without a jump. Up to x = 0.259 d the farthest bar has
        // the strain 0.01; from there to x = D the compressed corner has -0.0035; beyond, the
        // plane turns about the depth 3/7 D, where the strain stays at -0.002. At x = D the last
        // two both give -0.0035 at the corner. A negative x puts the whole section in tension.
        constexpr double kCrushing = 0.0035, kPeak = 0.002, kSteel = 0.01;
        if (x <= d * kCrushing / (kCrushing + kSteel)) return kSteel * (t - x) / (d - x);
        if (x <= D) return -kCrushing * (x - t) / x;
        return -kPeak * (x - t) / (x - (1 - kPeak / kCrushing) * D);
    }

    template <class StrainAt>
    ModelPointForces Integrate(double As, const StrainAt& strainAt) const {
        double N = 0, My = 0, Mx = 0;
        // Moments are force times coordinate about the section's centre: x makes My and y makes
        // Mx.
        const auto add = [&](double force, const Fibre& f) { N += force, My += force * f.x, Mx += force * f.y; };
        for (const Fibre& f : concrete_) {
            // Half the peak strain, -0.001, gives 0.5 * 1.5 = 0.75 of the strength. From -0.002 on
            // the stress stays full, and stretched concrete carries nothing.
            const double squeezed = std::clamp(-strainAt(f) / 0.002, 0.0, 1.0);
            add(-fc_ * squeezed * (2 - squeezed) * f.area, f);
        }
        // Steel yields at 434783 / 2e8 = 0.00217 in either direction. The concrete that the bars
        // displace is not deducted.
        for (const Fibre& f : steel_) add(As * f.area * std::clamp(2e8 * strainAt(f), -434783.0, 434783.0), f);
        return {static_cast<float>(N), static_cast<float>(My), static_cast<float>(Mx)};
    }

    double fc_;
    std::vector<Fibre> concrete_;
    std::vector<Fibre> outline_;
    std::vector<Fibre> steel_;
};

// Bars on every face, 5 cm from them: nx along each face parallel to x, ny along each parallel to y.
DesignCase WithBarsOnEveryFace(float b, float h, int nx, int ny) {
    DesignCase section{OutlineKind::Rectangle, {b, h}, {}};
    const double x0 = 0.05 - b / 2.0;
    const double y0 = 0.05 - h / 2.0;
    for (int j = 0; j < nx; ++j) {
        // Needs nx of at least 2, or the spacing divides by zero.
        const double x = x0 + j * (b - 0.1) / (nx - 1);
        section.bars.push_back(DesignCase::Bar(static_cast<float>(x), static_cast<float>(y0)));
        section.bars.push_back(DesignCase::Bar(static_cast<float>(x), static_cast<float>(-y0)));
    }
    // Leaves out both ends, whose corner bars the first loop has already placed. For nx = 3 and ny
    // = 4 that makes 6 + 4 = 10 bars.
    for (int j = 1; j < ny - 1; ++j) {
        const double y = y0 + j * (h - 0.1) / (ny - 1);
        section.bars.push_back(DesignCase::Bar(static_cast<float>(x0), static_cast<float>(y)));
        section.bars.push_back(DesignCase::Bar(static_cast<float>(-x0), static_cast<float>(y)));
    }
    return section;
}

TEST(RequiredSteel, IsTheLeastAreaThatFibresFindToCarryTheLoad) {
    const struct {
        DesignCase section;
        ModelPointForces load;
    } rows[] = {
        {WithBarsOnEveryFace(0.4f, 0.4f, 3, 3), {-2000, 120, 80}},
        {WithBarsOnEveryFace(0.3f, 0.5f, 3, 4), {300, 40, 60}},
        {WithBarsOnEveryFace(0.3f, 0.5f, 2, 2), {-4500, 30, 20}},
        {WithBarsOnEveryFace(0.25f, 0.6f, 2, 5), {-800, 60, 250}},
        {DesignCase::Circle(0.4f, 0.15f), {400, 50, -30}},
        {DesignCase::Circle(0.4f, 0.15f), {-2500, 60, 40}},
    };
    // The true least area is thereby enclosed to 0.3 % on either side, which leaves room for the
    // error of the finite fibres.
    constexpr double kMargin = 0.003;
    for (const auto& [section, load] : rows) {
        SCOPED_TRACE(testing::Message() << load.N << ", " << load.My << ", " << load.Mx);
        const auto result = section.Design(load);
        ASSERT_EQ(result.status.errorNumber, 0);
        // With no steel required, the areas tried above and below would be the same and the
        // comparison would say nothing.
        ASSERT_GT(result.As, 1);
        const double moment = std::hypot(load.My, load.Mx);
        const FibreSection fibres(section);
        EXPECT_GE(fibres.MomentCapacity(result.As * 1e-4 * (1 + kMargin), load.N, load.My, load.Mx), moment);
        EXPECT_LT(fibres.MomentCapacity(result.As * 1e-4 * (1 - kMargin), load.N, load.My, load.Mx), moment);
    }
}

}  // namespace
