/*
 * Integrates the stresses that a strain plane causes in concrete and steel, by formulas instead of
 * a mesh of fibres. The constructor turns a checked input into positive material values and into
 * bars and rings whose shares add up to 1. ForcesOf then sums concrete and rings in the plane's
 * own axes, turns the result into the section's axes and adds the single bars there. The stress
 * laws in Materials are also written out inside the circle and ring formulas, so a change to one
 * has to be made in both places.
 */
#include "biaxdesign/Section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace biaxdesign {
namespace {

using std::numbers::pi;

// The integrals below use the plane's own axes: u along its direction, v a quarter turn further.
struct PlaneForces {
    double N = 0;
    double Mu = 0;  // ∫ σ·u dA
    double Mv = 0;  // ∫ σ·v dA
};

// The coordinate u, kept within ±reach, below which the plane's strain is less than `strain`.
double PlaceOfStrain(const StrainPlane& plane, double strain, double reach) {
    // Without curvature the strain is the same everywhere, so the whole width lies below the
    // wanted strain or none of it does. This also avoids dividing by zero. Otherwise, a centre
    // strain of −0.001 and a curvature of 0.01 put zero strain at u = 0.1.
    if (plane.curvature <= 0) return plane.centreStrain < strain ? reach : -reach;
    return std::clamp((strain - plane.centreStrain) / plane.curvature, -reach, reach);
}

// Green's theorem turns the area integrals into integrals along the sides. Within the constant and within the
// parabolic zone these are polynomials of at most the fourth degree, which three Gauss points integrate exactly.
PlaneForces RectangleForces(Vector size, double reach, const Materials& materials, const StrainPlane& plane) {
    struct GaussPoint {
        double place, weight;
    };
    constexpr double kOuter = 0.7745966692414834;  // √0.6
    constexpr std::array<GaussPoint, 3> kGaussPoints{{{-kOuter, 5.0 / 9}, {0, 8.0 / 9}, {kOuter, 5.0 / 9}}};

    const double x = size.x / 2;
    const double y = size.y / 2;
    // Clockwise order makes ∮ v du the positive area; the other way round, all three sums would
    // change sign. The first corner is repeated to close the loop.
    const std::array<Vector, 5> clockwise{{{-x, -y}, {-x, y}, {x, y}, {x, -y}, {-x, -y}}};
    // These bound the constant zone and then the parabolic one. They never decrease, as the clamps
    // below require. Beyond the last one the concrete is stretched and carries nothing.
    const std::array zoneEnds{-reach, PlaceOfStrain(plane, -Materials::kPeakStrain, reach),
                              PlaceOfStrain(plane, 0, reach)};

    PlaneForces sum;
    for (std::size_t side = 0; side < 4; ++side) {
        const double u0 = Dot(plane.direction, clockwise[side]);
        const double u1 = Dot(plane.direction, clockwise[side + 1]);
        const double v0 = Cross(plane.direction, clockwise[side]);
        const double v1 = Cross(plane.direction, clockwise[side + 1]);
        for (std::size_t zone = 0; zone < 2; ++zone) {
            const double from = std::clamp(u0, zoneEnds[zone], zoneEnds[zone + 1]);
            const double to = std::clamp(u1, zoneEnds[zone], zoneEnds[zone + 1]);
            // Skips a side that does not cross the zone. A side at right angles to the direction
            // has u0 == u1 and ends here too, before the slope would divide by zero.
            if (from == to) continue;
            const double half = (to - from) / 2;
            const double slope = (v1 - v0) / (u1 - u0);
            for (const auto& [place, weight] : kGaussPoints) {
                const double along = half * (1 + place);
                const double u = from + along;
                const double v = v0 + slope * (from - u0 + along);
                const double stress = materials.ConcreteStress(plane.centreStrain + plane.curvature * u);
                const double force = weight * half * stress * v;
                sum.N += force;
                sum.Mu += force * u;
                // Integrating σ·v over v gives σ·v²/2, and `force` already holds one factor v.
                sum.Mv += force * v / 2;
            }
        }
    }
    return sum;
}

// ∫ s^k dA for k = 0 to 3, over the part of the unit circle below the coordinate s.
std::array<double, 4> CircleSegmentMoments(double s) {
    // Needs s within ±1, which the callers get by clamping to the radius first. At s = 0 the four
    // results are π/2, −2/3, π/8 and −4/15.
    const double c = std::sqrt((1 - s) * (1 + s));
    const double area = std::acos(-s) + s * c;
    const double cube = c * c * c;
    return {area, -2 * cube / 3, area / 4 - s * cube / 2, -2 * cube * (3 * s * s + 2) / 15};
}

PlaneForces CircleForces(double radius, const Materials& materials, const StrainPlane& plane) {
    const auto constant = CircleSegmentMoments(PlaceOfStrain(plane, -Materials::kPeakStrain, radius) / radius);
    const auto compressed = CircleSegmentMoments(PlaceOfStrain(plane, 0, radius) / radius);

    // With the relative strain a + b·s, the parabola's relative stress is (a + b·s)·(2 + a + b·s).
    const double a = plane.centreStrain / Materials::kPeakStrain;
    const double b = plane.curvature * radius / Materials::kPeakStrain;
    const std::array parabola{a * (2 + a), 2 * b * (1 + a), b * b};

    // The constant zone has relative stress −1. The loop adds the parabola over the strip between
    // the two segments; the moment takes each power of s one higher. With a = −0.5 and no
    // curvature, the force is −0.75 · π. Mv stays zero by symmetry.
    double force = -constant[0];
    double moment = -constant[1];
    for (std::size_t k = 0; k < parabola.size(); ++k) {
        force += parabola[k] * (compressed[k] - constant[k]);
        moment += parabola[k] * (compressed[k + 1] - constant[k + 1]);
    }
    const double scale = materials.concreteStrength * radius * radius;
    return {scale * force, scale * radius * moment};
}

// For a ring of unit area. The angle runs from the most compressed point, so that u = −radius · cos(angle).
PlaneForces RingForces(double radius, const Materials& materials, const StrainPlane& plane) {
    const double yieldStrain = materials.fyd / Materials::kSteelModulus;
    const double cos1 = -PlaceOfStrain(plane, -yieldStrain, radius) / radius;
    const double cos2 = -PlaceOfStrain(plane, yieldStrain, radius) / radius;
    // Up to angle1 the steel yields in compression, from angle2 on in tension. Half the ring, 0 to
    // π, stands for both halves. If all of it is elastic, the angles are 0 and π, and the results
    // shrink to `mean` and `swing` · radius / 2.
    const double angle1 = std::acos(cos1);
    const double angle2 = std::acos(cos2);
    const double sin1 = std::sqrt((1 - cos1) * (1 + cos1));
    const double sin2 = std::sqrt((1 - cos2) * (1 + cos2));

    // Between the two angles the steel is elastic.
    const double mean = Materials::kSteelModulus * plane.centreStrain;
    const double swing = Materials::kSteelModulus * plane.curvature * radius;
    const double cosSquared = (angle2 - angle1 + sin2 * cos2 - sin1 * cos1) / 2;
    const double force = materials.fyd * (pi - angle2 - angle1) + mean * (angle2 - angle1) - swing * (sin2 - sin1);
    const double moment = materials.fyd * (sin1 + sin2) - mean * (sin2 - sin1) + swing * cosSquared;
    return {force / pi, moment * radius / pi};
}

double StrainAt(const StrainPlane& plane, Vector position) {
    return plane.centreStrain + plane.curvature * Dot(plane.direction, position);
}

}  // namespace

double Materials::ConcreteStress(double strain) const {
    // Tension gives zero, and strain beyond the peak adds no stress. Half the peak strain gives
    // −0.5 · 1.5 = −0.75 of the strength.
    const double relative = std::clamp(strain * (1 / kPeakStrain), -1.0, 0.0);
    return concreteStrength * relative * (2 + relative);
}

double Materials::SteelStress(double strain) const { return std::clamp(kSteelModulus * strain, -fyd, fyd); }

double TotalWeight(const BiaxDesignInput& input) {
    double total = 0;
    for (const BarRecord& bar : std::span(input.bars, static_cast<std::size_t>(input.barCount))) total += bar.weight;
    return total;
}

// The size's initialiser reads isCircle_, which must therefore stay declared before size_. A
// circle stores its diameter twice.
Section::Section(const BiaxDesignInput& input)
    : materials_{-input.concreteStress, -input.concreteStrainLimit, input.fyd, input.steelStrainLimit},
      isCircle_(input.outline.kind == OutlineKind::Circle),
      size_{input.outline.values[0], input.outline.values[isCircle_ ? 0 : 1]} {
    const double totalWeight = TotalWeight(input);
    for (const BarRecord& bar : std::span(input.bars, static_cast<std::size_t>(input.barCount))) {
        const double share = bar.weight / totalWeight;
        // A bar without steel must not count in SteelReach, where it could set the effective
        // depth.
        if (share == 0) continue;
        if (bar.kind == BarKind::Ring) {
            // A ring is centred on the section, so it leaves the centroid sum unchanged.
            rings_.push_back({bar.x, share});
        } else {
            bars_.push_back({{bar.x, bar.y}, share});
            steelCentroid_.x += share * bar.x;
            steelCentroid_.y += share * bar.y;
        }
    }
}

double Section::Area() const { return (isCircle_ ? pi / 4 : 1) * size_.x * size_.y; }

double Section::BeamWidth() const { return Area() / std::max(size_.x, size_.y); }

double Section::OutlineReach(Vector direction) const {
    return isCircle_ ? size_.x / 2 : (std::abs(direction.x) * size_.x + std::abs(direction.y) * size_.y) / 2;
}

double Section::SteelReach(Vector direction) const {
    // The reach is negative when all bars lie on the far side of the centre, so the search must
    // not start from zero.
    double reach = std::numeric_limits<double>::lowest();
    for (const Bar& bar : bars_) reach = std::max(reach, Dot(direction, bar.position));
    for (const Ring& ring : rings_) reach = std::max(reach, ring.radius);
    return reach;
}

double Section::SteelShareInTension(const StrainPlane& plane) const {
    double share = 0;
    for (const Bar& bar : bars_) share += StrainAt(plane, bar.position) > 0 ? bar.share : 0;
    for (const Ring& ring : rings_) {
        // The part of the ring beyond the zero line: half of it for a line through the centre, a
        // third for one at half the radius.
        share += ring.share * std::acos(PlaceOfStrain(plane, 0, ring.radius) / ring.radius) / pi;
    }
    return share;
}

Forces Section::ForcesOf(const StrainPlane& plane, double As) const {
    const Vector direction = plane.direction;
    const double reach = OutlineReach(direction);
    PlaneForces sum =
        isCircle_ ? CircleForces(reach, materials_, plane) : RectangleForces(size_, reach, materials_, plane);
    for (const Ring& ring : rings_) {
        const PlaneForces unit = RingForces(ring.radius, materials_, plane);
        sum.N += As * ring.share * unit.N;
        sum.Mu += As * ring.share * unit.Mu;
    }

    // Mu acts along the direction and Mv along the same vector turned by a quarter, (−y, x).
    Forces forces{sum.N, {sum.Mu * direction.x - sum.Mv * direction.y, sum.Mu * direction.y + sum.Mv * direction.x}};
    for (const Bar& bar : bars_) {
        const double force = As * bar.share * materials_.SteelStress(StrainAt(plane, bar.position));
        forces.N += force;
        forces.M.x += force * bar.position.x;
        forces.M.y += force * bar.position.y;
    }
    return forces;
}

}  // namespace biaxdesign
