// Three searches, one inside the other: the depth of the neutral axis that balances N, its angle that turns the
// resisting moment into the direction of the load, and the steel area that makes it large enough.
#include "biaxdesign/Resistance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "biaxdesign/RootSearch.h"
#include "biaxdesign/UltimatePlanes.h"

namespace biaxdesign {
namespace {

using std::numbers::pi;

// Relative to the load. Each search is finer than the one around it, which would otherwise chase its noise.
constexpr double kDepthTolerance = 1e-13;
constexpr double kAngleTolerance = 1e-12;
constexpr double kMomentTolerance = 1e-11;

double Length(Vector v) { return std::sqrt(Dot(v, v)); }
Vector Minus(Vector a, Vector b) { return {a.x - b.x, a.y - b.y}; }

double UniformForce(const Section& section, double As, double strain) {
    const Materials& materials = section.GetMaterials();
    return section.Area() * materials.ConcreteStress(strain) + As * materials.SteelStress(strain);
}

// The least steel area that carries N at all.
double CentricSteel(const Section& section, double N) {
    const Materials& materials = section.GetMaterials();
    const double strain = N > 0 ? UltimatePlanes::TensionLimit(materials) : UltimatePlanes::CompressionLimit(materials);
    return std::max((N - UniformForce(section, 0, strain)) / materials.SteelStress(strain), 0.0);
}

// By how much the resisting moment at a load's axial force exceeds the load's moment; negative when it falls short.
class MomentReserve {
public:
    // The load sets the scale of the tolerances; those asked about are to be of its order.
    MomentReserve(const Section& section, const Forces& load)
        : section_(section),
          lever_(Length(section.Size()) / 2),
          forceScale_(std::abs(load.N) + Length(load.M) / lever_),
          depthSearch_(1.5, section.Area() * section.GetMaterials().concreteStrength),
          angleSearch_(0, Length(load.M)) {}

    double Tolerance() const { return kMomentTolerance * forceScale_ * lever_; }

    // The plane that the last call found.
    const StrainPlane& Plane() const { return plane_; }

    // The area must be at least the centric one.
    double operator()(double As, const Forces& load) {
        const Vector centre = MomentUnderUniformStrain(As, load.N);
        const Vector bending = Minus(load.M, centre);
        const double size = Length(bending);
        const Vector along = size > 0 ? Vector{bending.x / size, bending.y / size} : StrainPlane{}.direction;

        // Stress never falls as strain rises, so a curvature adds a moment that points less than a quarter turn away
        // from it. That brackets the angle between the two for every layout of bars.
        Vector resisting;
        angleSearch_.Find(
            [&](double angle) {
                const double c = std::cos(angle);
                const double s = std::sin(angle);
                const Vector direction{c * along.x - s * along.y, s * along.x + c * along.y};
                resisting = Minus(UltimateMoment(direction, As, load.N), centre);
                return Cross(along, resisting);
            },
            -pi / 2, pi / 2, kAngleTolerance * forceScale_ * lever_);
        return Dot(along, resisting) - size;
    }

private:
    // Lies inside the resistance at N. It is zero unless the bars are laid out unevenly.
    Vector MomentUnderUniformStrain(double As, double N) const {
        const Vector centroid = section_.SteelCentroid();
        if (As == 0 || (centroid.x == 0 && centroid.y == 0)) return {};
        const Materials& materials = section_.GetMaterials();
        const double strain = RootSearch(0, As * Materials::kSteelModulus)
                                  .Find([&](double trial) { return UniformForce(section_, As, trial) - N; },
                                        UltimatePlanes::CompressionLimit(materials),
                                        UltimatePlanes::TensionLimit(materials), kDepthTolerance * forceScale_);
        const double steelForce = As * materials.SteelStress(strain);
        return {steelForce * centroid.x, steelForce * centroid.y};
    }

    Vector UltimateMoment(Vector direction, double As, double N) {
        const UltimatePlanes planes(section_, direction);
        Forces forces;
        depthSearch_.Find(
            [&](double position) {
                plane_ = planes.At(position);
                forces = section_.ForcesOf(plane_, As);
                return forces.N - N;
            },
            UltimatePlanes::kFullCompression, UltimatePlanes::kFullTension, kDepthTolerance * forceScale_);
        return forces.M;
    }

    const Section& section_;
    double lever_;
    double forceScale_;
    RootSearch depthSearch_;
    RootSearch angleSearch_;
    StrainPlane plane_;
};

bool IsZero(const Forces& load) { return load.N == 0 && load.M.x == 0 && load.M.y == 0; }

}  // namespace

std::optional<RequiredSteel> FindRequiredSteel(const Section& section, const Forces& load) {
    if (IsZero(load)) return RequiredSteel{};
    const double least = CentricSteel(section, load.N);
    const double most = section.Area();
    if (least > most) return std::nullopt;

    MomentReserve reserve(section, load);
    const double leastReserve = reserve(least, load);
    if (leastReserve >= -reserve.Tolerance()) return RequiredSteel{least, reserve.Plane()};
    const double mostReserve = reserve(most, load);
    if (mostReserve < 0) return std::nullopt;

    const double slope = (mostReserve - leastReserve) / (most - least);
    const double As = RootSearch(least - leastReserve / slope, slope)
                          .Find([&](double area) { return reserve(area, load); }, least, most, reserve.Tolerance());
    return RequiredSteel{As, reserve.Plane()};
}

double Utilisation(const Section& section, double As, const Forces& load) {
    if (IsZero(load)) return 0;

    // No section carries more than its centric resistance, nor more than all its strength at the corner's lever.
    const Materials& materials = section.GetMaterials();
    const double strain =
        load.N > 0 ? UltimatePlanes::TensionLimit(materials) : UltimatePlanes::CompressionLimit(materials);
    const double momentBound =
        (section.Area() * materials.concreteStrength + As * materials.fyd) * Length(section.Size()) / 2;
    const double axialUse = load.N == 0 ? 0 : load.N / UniformForce(section, As, strain);
    const double leastUse = std::max(axialUse, Length(load.M) / momentBound);
    if (leastUse >= 1) return 1;

    const auto scaled = [&](double factor) { return Forces{factor * load.N, {factor * load.M.x, factor * load.M.y}}; };
    MomentReserve reserve(section, scaled(1 / leastUse));
    const double factor = RootSearch(0, 0).Find([&](double trial) { return -reserve(As, scaled(trial)); }, 1,
                                                1 / leastUse, reserve.Tolerance());
    return 1 / factor;
}

}  // namespace biaxdesign
