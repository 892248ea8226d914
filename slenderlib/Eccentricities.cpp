// The formulas for one point of a model column.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "codeparam/codeparam.h"
#include "slenderlib/slenderlib.h"

using namespace slenderlib;

namespace {

// From e0/h = 0.1 on the section counts as cracked, up to 0.09 as uncracked; in between e2 is interpolated.
constexpr double kCrackedFrom = 0.1;
constexpr double kUncrackedUpTo = 0.09;

constexpr int kLoadingAgeInDays = 28;
constexpr double kNoLongTermForce = 1e-5;
constexpr double kPiSquaredTimes1000 = 9869.604401;
constexpr double kEulerLoadMargin = 1.05;
constexpr double kLargestCreepExponent = 48;

// K1 blends the second-order eccentricity in between the slendernesses 15 and 35 (4.3.5.6.3).
double SlendernessFactor(double lambda) { return lambda <= 15 ? 0 : std::min(lambda * 0.05 - 0.75, 1.0); }

double TableCreepCoefficient(double h, double b, int sectionType, int climate) {
    // Twice the area over the perimeter: a rectangle of 0.3 by 0.6 gives 0.2, which is passed on
    // as 200.
    const double notionalSize = sectionType == kRectangle ? h * b / (h + b) : h / 2;
    return GetEndkriechzahl(notionalSize * 1000, kLoadingAgeInDays, climate == kDryClimate ? 1 : 0);
}

}  // namespace

double ModKon(double e0, double ea, double N, double l0, double h, double a, double Ac, double i, double Ieff,
              double fcd, double Ecd, double fyd, double Es, double alpha, int pass, double AsPrev, int curvatureAlways,
              int sectionType, DesignStatusRecord* status) {
    *status = {kModuleCode, 0, 0};
    if (N > 0) return 0;

    // K2: the curvature at failure falls as the axial force rises above the balanced one.
    double K2 = 1;
    // Pass 0 leaves K2 at 1 and does not read AsPrev.
    if (pass != 0) {
        const double ultimate = Ac * fcd * alpha + AsPrev * fyd;
        const double balanced =
            sectionType == kCircle ? ci_n_bal(fyd / Es * 1000, h * 0.5, a, alpha * fcd) : 0.4 * fcd * Ac;
        // The 1.0 returned here is no computed eccentricity; only the status tells the caller so.
        if (std::abs(N) > ultimate) {
            *status = {kModuleCode, kAxialResistanceExceeded, 1};
            return 1.0;
        }
        // With ultimate 3000, balanced 1200 and N -2100, K2 is 900 / 1800 = 0.5. Below the
        // balanced force the quotient exceeds 1 and is cut.
        K2 = std::min((ultimate - std::abs(N)) / (ultimate - balanced), 1.0);
    }

    const double K1 = SlendernessFactor(l0 / i);
    const double curvature = 2 * K2 * std::abs(fyd / Es) / (0.9 * (h - a));
    const double cracked = 0.1 * K1 * l0 * l0 * curvature;
    const double relative = std::abs(e0 / h);
    if (curvatureAlways != 0 || relative >= kCrackedFrom) return cracked;

    // The elastic estimate for the uncracked section depends on its stiffness and on N, not on K2
    // or the steel.
    const auto uncracked = [&](double e) {
        return K1 * std::abs(N * (std::abs(e) + std::abs(ea))) * l0 * l0 / (10 * Ecd * Ieff);
    };
    if (relative <= kUncrackedUpTo) return uncracked(e0);
    // Both ends of the interpolation meet the neighbouring formulas, so e2 does not jump: a
    // relative eccentricity of 0.095 lies halfway between them.
    const double atLimit = uncracked(kUncrackedUpTo * h);
    return atLimit + (cracked - atLimit) * (relative - kUncrackedUpTo) * (1 / (kCrackedFrom - kUncrackedUpTo));
}

double ci_n_bal(double epsYd, double R, double a, double fc) {
    using std::numbers::pi;
    // Strains are in per mille. The strain is zero at the centre and reaches yield at the bars, R
    // - a away, so the edge is strained more: 2.17 with R 0.2 and a 0.05 gives -2.89.
    const double edgeStrain = -epsYd * R / (R - a);
    const double linear = edgeStrain / R * fc;
    const double quadratic = edgeStrain * edgeStrain / (4 * R * R) * fc;
    if (std::abs(edgeStrain) < 2) return std::abs(2 * R * R * R * (pi * quadratic * R / 16 + linear / 3));

    // Beyond this angle the stress is constant.
    const double theta = std::asin(2 / std::abs(edgeStrain));
    const double parabola =
        (theta - std::sin(4 * theta) / 4) * quadratic * R / 4 - (std::pow(std::cos(theta), 3) - 1) * linear * 2 / 3;
    // The second term is the area of the circular segment beyond theta, under the full stress fc.
    return std::abs((parabola * R - (pi - 2 * theta - std::sin(2 * theta)) * fc / 2) * R * R);
}

void creep(double Ecm, double I, double l0, double Nperm, double Mperm, double h, double b, int sectionType, double ea,
           double cap, int climate, int userCreep, double userValue, double* phi, double* ec, int* status) {
    *phi = 0;
    *ec = 0;
    *status = kCreepComputed;
    if (userCreep == 1 && userValue < 1e-5) return;

    *phi = userCreep == 1 ? userValue : TableCreepCoefficient(h, b, sectionType, climate);
    // From here on phi is already set, so it is reported even when ec stays 0.
    if (Nperm > -kNoLongTermForce) {
        *status = kCreepWithoutCompression;
        return;
    }

    const double force = std::abs(Nperm);
    const double eulerLoad = kPiSquaredTimes1000 * Ecm * I / (l0 * l0);
    // Close to the Euler load the formula below would divide by almost nothing. For an Euler load
    // of 1000 the cap applies above a force of about 952, and the status changes at 1000.
    if (1 / kEulerLoadMargin * eulerLoad < force) {
        *ec = cap;
        *status = eulerLoad <= force ? kCreepAboveEulerLoad : kCreepCapped;
        return;
    }

    // The check above keeps the divisor at about 0.05 or more, and the limit on the exponent keeps
    // exp finite. With phi 2.5 and an Euler load of five times the force, the exponent is 0.5 and
    // the eccentricity grows by 65 %.
    const double exponent = std::min(0.8 * *phi / (eulerLoad / force - 1), kLargestCreepExponent);
    *ec = (std::exp(exponent) - 1) * (std::abs(Mperm / Nperm) + ea);
    if (*ec > cap) {
        *ec = cap;
        *status = kCreepCapped;
    }
}

void h_20(int nonSway, int enable, float N, double h, double lambdaCrit, double lambda, float* M, int* applied) {
    *applied = 0;
    if (nonSway == 0 || enable == 0 || lambda > lambdaCrit) return;
    // For h 0.4 and N -1000 the least moment is 20. A smaller moment is raised to it with its sign
    // kept, and zero counts as positive.
    const double minimum = std::abs(h * N * 0.05);
    if (std::abs(*M) >= minimum) return;
    *applied = 1;
    *M = static_cast<float>(*M < 0 ? -minimum : minimum);
}

double h_s(int sectionType, float N, float M, double h, double ea) {
    if (sectionType != kRectangle) return h;
    if (std::abs(N) < 1e-5) return h * 0.5;
    const double e0 = std::abs(static_cast<double>(M) / N);
    // Up to this limit the whole height counts; just beyond it the formula gives at most 0.917 h,
    // and it tends to h / 2 as e0 grows.
    if (0.2 * h >= e0) return h;
    return std::min(h * (h / (12 * (e0 + std::abs(ea))) + 0.5), h);
}

double Calculation_M_tot(double N, double M, double e1, double e2) {
    // Both eccentricities enlarge the moment whatever their signs: M -50, N -1000, e1 0.01 and e2
    // 0.02 give -80.
    return M >= 0 ? M + std::abs(e2 * N) + std::abs(e1 * N) : M - std::abs(e2 * N) - std::abs(e1 * N);
}
