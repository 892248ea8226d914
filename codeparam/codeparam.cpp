#include "codeparam/codeparam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

struct CombinationCoefficients {
    double psi0, psi1, psi2;
};

constexpr std::array<CombinationCoefficients, 5> kCoefficientsByCategory{{
    {0.7, 0.5, 0.3},  // dwellings, offices
    {0.8, 0.8, 0.5},  // assembly rooms, garages
    {0.8, 0.8, 0.8},  // sales rooms
    {0.6, 0.5, 0.0},  // wind
    {0.7, 0.2, 0.0},  // snow
}};
constexpr CombinationCoefficients kOtherActions{0.8, 0.7, 0.5};

// EC2 table 3.3, loading at 28 days.
constexpr std::array kNotionalSizes{50.0, 150.0, 600.0};
constexpr std::array kCreepDry{3.0, 2.5, 2.0};
constexpr std::array kCreepHumid{1.9, 1.7, 1.5};

// An end with less compression than this [kN] has no eccentricity to speak of.
constexpr double kLeastCompression = -0.005;

// EC2 4.3.5.6.2, equations 4.66 and 4.67.
double EquivalentEccentricity(double e01, double e02) {
    if (std::abs(e01) > std::abs(e02)) std::swap(e01, e02);
    const double weighted = 0.6 * e02 + 0.4 * e01;
    return std::copysign(std::max(std::abs(weighted), 0.4 * std::abs(e02)), e02);
}

}  // namespace

void GetGammaEinwG(double* gammaG1, double* gammaG2) noexcept {
    *gammaG1 = 1.0;
    *gammaG2 = 1.35;
}

void GetGammaEinwG_A(double* gammaGA) noexcept { *gammaGA = 1.0; }

// The combinations recognise a leading action by a factor that differs from the favourable one, so the two
// favourable factors must be equal.
void GetGammaEinwQ(double* gammaQ1, double* gammaQ2, double* gammaQ3, double* gammaQ4) noexcept {
    *gammaQ1 = *gammaQ3 = 0.0;
    *gammaQ2 = *gammaQ4 = 1.5;
}

void GetGammaEinwQ_V(double* gammaV1, double* gammaV2) noexcept {
    *gammaV1 = 1.5;
    *gammaV2 = 1.35;
}

void GetKombbeiwerteQ(int category, double* psi0, double* psi1, double* psi2) noexcept {
    const bool listed = category >= 1 && category <= std::ssize(kCoefficientsByCategory);
    const CombinationCoefficients& found = listed ? kCoefficientsByCategory[category - 1] : kOtherActions;
    *psi0 = found.psi0;
    *psi1 = found.psi1;
    *psi2 = found.psi2;
}

double GetEndkriechzahl(double h0, int /*age*/, int dry) noexcept {
    const auto& creep = dry != 0 ? kCreepDry : kCreepHumid;
    const double size = std::clamp(h0, kNotionalSizes.front(), kNotionalSizes.back());
    const std::size_t i = size <= kNotionalSizes[1] ? 0 : 1;
    return std::lerp(creep[i], creep[i + 1], (size - kNotionalSizes[i]) / (kNotionalSizes[i + 1] - kNotionalSizes[i]));
}

double Ni_min_with_2_ord() noexcept { return 1.0 / 200; }

double Ni_min_without_2_ord() noexcept { return 1.0 / 400; }

double Stuetz_min() noexcept { return 0.003; }

double Lambda_maximum() noexcept { return 140; }

double Calculation_M_1(double M, double N, int laterallyLoaded, double M0, double N0, double M1, double N1) noexcept {
    const bool endsCompressed = N0 <= kLeastCompression && N1 <= kLeastCompression;
    const bool atAnEnd = (M == M0 && N == N0) || (M == M1 && N == N1);
    if (laterallyLoaded != 0 || !endsCompressed || atAnEnd) return M;
    return N * EquivalentEccentricity(M0 / N0, M1 / N1);
}
