// The forces of a circle or annulus under a strain plane.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "colsolver/incl/Materials.h"
#include "colsolver/incl/Section.h"

namespace colsolver {

// The ordinate runs from the centre towards the compressed edge; the curvature is not negative.
struct CircleStrain {
    double centre = 0;
    double curvature = 0;

    double At(double ordinate) const { return centre - curvature * ordinate; }
    double Edge(const Circle& circle) const { return At(circle.radius); }
    double FarSteel(const Circle& circle) const { return At(-circle.ringRadius); }

    static CircleStrain Through(const Circle& circle, double edge, double farSteel) {
        const double curvature = (farSteel - edge) / (circle.radius + circle.ringRadius);
        return {edge + curvature * circle.radius, curvature};
    }
};

// Below this curvature [1/m] a strain counts as uniform.
inline constexpr double kUniformCurvature = 1e-9;

// The moment is positive when the compression lies towards the compressed edge.
struct Resultant {
    double n = 0;
    double m = 0;
};

// The arc cosine of a value clamped to [-1, 1].
double arko(double cosine);

// An angle of 0 to π, from a cosine that is clamped to [-1, 1].
struct Arc {
    explicit Arc(double value)
        : cosine(std::clamp(value, -1.0, 1.0)), sine(std::sqrt(1 - cosine * cosine)), angle(arko(value)) {}

    double cosine;
    double sine;
    double angle;
};

// A full circle of concrete under the parabola-rectangle law.
Resultant betkr(double radius, const Concrete& concrete, CircleStrain strain);

// A full circle of concrete under the non-linear law.
Resultant betec2(double radius, const Concrete& concrete, CircleStrain strain);

// The elongated part of a full circle of concrete whose tension is linear with its modulus.
Resultant LinearTension(double radius, const Concrete& concrete, CircleStrain strain);

// A thin steel ring, for each m² of its area.
Resultant stahl(double radius, const Steel& steel, CircleStrain strain);

struct CircleResultants {
    Resultant concrete;  // less the hole
    Resultant unitRing;

    Resultant With(double steelArea) const {
        return {concrete.n + steelArea * unitRing.n, concrete.m + steelArea * unitRing.m};
    }
};

CircleResultants betsta(const Circle& circle, const SectionLaws& laws, CircleStrain strain);

// The resultants of the planes that the designs of one pass have tried under its laws, for the designs after them.
// Every design of a circle starts from the same limit plane and the same first steps of its bisection, which do not
// depend on the load, and neighbouring points share most of the steps after those; a plane tried before is not
// integrated again. Holds a fixed number of planes and integrates any beyond them each time.
class CircleResultantMemo {
public:
    explicit CircleResultantMemo(const SectionLaws& laws) : laws_(laws) {}

    bool IsFor(const SectionLaws& laws) const { return &laws == &laws_; }
    // betsta under the memo's laws.
    CircleResultants Of(const Circle& circle, CircleStrain strain);

private:
    static constexpr int kSlots = 256;
    static constexpr int kMostKept = kSlots * 3 / 4;  // so that a free slot ends every search

    // Plain numbers, left unset until taken, so that a memo costs next to nothing to make where no circle is designed.
    struct Entry {
        const Circle* circle;
        std::uint64_t centre;  // the bits of the strain
        std::uint64_t curvature;
        std::array<double, 4> resultants;  // n and m of the concrete and of the unit ring
    };

    const SectionLaws& laws_;
    std::bitset<kSlots> taken_;
    std::array<Entry, kSlots> entries_;
    int kept_ = 0;
};

// The inner lever arm between the ring's tension and the compression. Nothing when the neutral axis lies outside the
// section or no steel is in tension.
std::optional<double> kreisz(const Circle& circle, const Steel& steel, double steelArea, CircleStrain strain,
                             Resultant load);

}  // namespace colsolver
