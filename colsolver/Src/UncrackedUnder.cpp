#include "colsolver/incl/Stiffness.h"

namespace colsolver {
namespace {

// Halvings of the bracket of the mean strain, which narrow it far below a float's precision.
constexpr int kHalvings = 50;

}  // namespace

std::optional<UncrackedConcrete> UncrackedUnder(const SectionLaws& laws, double concreteArea, double steelArea,
                                                double axialForce) {
    const Concrete& concrete = laws.concrete;
    if (axialForce >= 0) {
        return UncrackedConcrete{axialForce / (concreteArea * concrete.modulus + steelArea * laws.steel.modulus),
                                 concrete.modulus};
    }
    const auto excess = [&](double strain) {
        return concreteArea * concrete.Stress(strain) + steelArea * laws.steel.Stress(strain) - axialForce;
    };
    double shorter = -concrete.PeakStrain();
    if (excess(shorter) >= 0) return std::nullopt;
    // The excess falls with the shortening, so halving the bracket finds the strain.
    double longer = 0;
    for (int step = 0; step < kHalvings; ++step) {
        const double middle = (shorter + longer) / 2;
        (excess(middle) > 0 ? longer : shorter) = middle;
    }
    const double strain = (shorter + longer) / 2;
    const double modulus = concrete.modulus * concrete.Tangent(strain) / concrete.Tangent(0);
    if (modulus <= 0) return std::nullopt;
    return UncrackedConcrete{strain, modulus};
}

}  // namespace colsolver
