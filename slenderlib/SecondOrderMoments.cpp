// The design moments of one direction, over all points and cases of a model column.
#include <algorithm>
#include <cmath>
#include <span>

#include "codeparam/codeparam.h"
#include "slenderlib/slenderlib.h"

using namespace slenderlib;

namespace {

// Which members of the records belong to a direction.
struct Direction {
    float ModelPointForces::*moment;
    float ModelPointForces::*otherMoment;
    DirectionEccentricities ModelEccentricities::*eccentricities;
};

// Direction 1 works on My and takes Mx as the other moment, direction 2 the reverse. Swapping them
// would mix up the two halves of the caller's records.
constexpr Direction kDirection1{&ModelPointForces::My, &ModelPointForces::Mx, &ModelEccentricities::direction1};
constexpr Direction kDirection2{&ModelPointForces::Mx, &ModelPointForces::My, &ModelEccentricities::direction2};

// What is the same for every case. The members are named as the parameters of MomentenII_Ordnung.
struct Column {
    // MomentenII_Ordnung fills the members of these groups by position, and the structured
    // bindings below unpack the groups by position. Two neighbouring doubles that change places
    // would still compile.
    struct {
        double l0, l0Other, lambda, inclination;
        int nonSway;
    } system;
    struct {
        int type;
        double Ac, h, a, b, I;
    } section;
    struct {
        double fcd, Ecd, fyd, Es, alpha, gammaC;
    } material;
    struct {
        int pass, curvatureAlways;
        double AsPrev;
    } iteration;
    struct {
        // One entry per point, shared by the cases: indexed by the point alone, not shifted by
        // case like the forces.
        const double *N, *M;
        int climate, userCreep;
        double creepValue;
    } longTerm;
};

// One case's share of the caller's arrays.
struct CaseArrays {
    std::span<const ModelPointForces> forces;
    ModelPointForces* out;
    ModelEccentricities* eccentricities;
    int* creepStatus;
    int* minMomentFirst;
    int* minMomentLast;
};

// The inclination of the structure, reduced where several members act together (2.5.1.3).
double EffectiveInclination(double structureHeight, double memberCount) {
    // A height of 4 m gives 1/(100·2) = 0.005, unless the lower limit is larger. The factor below
    // is 1 for one member and √0.625 ≈ 0.79 for four. A count of 0 is taken as one member, which
    // keeps the division finite.
    const double inclination = structureHeight < 0.0001 ? 1.0 : 1 / (100 * std::sqrt(structureHeight));
    const double members = memberCount < 0.5 ? 1 : memberCount;
    return std::max(inclination, Ni_min_with_2_ord()) * std::sqrt((1 / members + 1) * 0.5);
}

// Avoids dividing by a vanishing force: below smallestForce the positive marker kNoEccentricity
// stands in. Reset passes 0.001 kN, StorePoint 1e-10 kN.
float Eccentricity(double M, double N, double smallestForce) {
    return std::abs(N) < smallestForce ? kNoEccentricity : static_cast<float>(M / N);
}

// Works on one case, writing straight into the caller's arrays. The column and direction are held
// by reference and have to outlive it. Reset comes first: it supplies N, the starting creep status
// and the cleared minimum-moment marks on which the other methods build.
class CaseMoments {
public:
    CaseMoments(const Column& column, const Direction& direction, const CaseArrays& arrays)
        : column_(column), direction_(direction), arrays_(arrays), count_(arrays.forces.size()) {}

    void Reset() {
        for (std::size_t j = 0; j < count_; ++j) {
            EccentricitiesAt(j) = {.e0 = Eccentricity(M(j), N(j), 0.001)};
            arrays_.out[j].N = N(j);
            arrays_.creepStatus[j] = kCreepComputed;
        }
        *arrays_.minMomentFirst = *arrays_.minMomentLast = 0;
    }

    void TakeFirstOrderMoments() {
        for (std::size_t j = 0; j < count_; ++j) DesignMoment(j) = M(j);
    }

    // N goes to 0 along with the moment; eccentricities and creep status stay as Reset left them.
    void LeaveOut() {
        for (std::size_t j = 0; j < count_; ++j) arrays_.out[j].N = DesignMoment(j) = 0;
    }

    // False when the axial force at some point exceeds the resistance.
    bool AddSecondOrder(bool laterallyLoaded, double lambdaCrit, DesignStatusRecord* status, double* phi) {
        const bool braced = column_.system.nonSway == 1;
        bool slender = false;
        for (std::size_t j = 0; j < count_; ++j) {
            if (!IsSlender(j)) {
                StorePoint(j, M(j), {});
                continue;
            }
            slender = true;
            Additions additions{.ea = column_.system.inclination * column_.system.l0 / 2};
            additions.e2 = SecondOrderEccentricity(j, additions.ea, status);
            if (status->errorNumber != 0) return false;
            // The ends of a braced column do not move sideways, so e2 is dropped there, but after
            // ModKon has had its chance to report an excessive force. The zero has to be set
            // before the creep calculation, which takes e2 as its cap.
            if (braced && (j == 0 || j == count_ - 1)) additions.e2 = 0;
            additions.ec = CreepEccentricity(j, additions, phi);
            StorePoint(j, braced && !laterallyLoaded ? EquivalentMoment(j) : M(j), additions);
        }
        AddCreepIfSignificant();
        // This discards what was stored above. With a critical slenderness of 50, a column of 40
        // falls back to first-order moments and one of 60 keeps its additions. The negative codes
        // of lambda_crit lie below a real slenderness and leave the second-order result in place.
        if (slender && braced && lambdaCrit > column_.system.lambda) KeepOnlyMinimumEndMoments(lambdaCrit);
        return true;
    }

private:
    struct Additions {
        double ea = 0;
        double e2 = 0;
        double ec = 0;
    };

    float N(std::size_t j) const { return arrays_.forces[j].N; }
    float M(std::size_t j) const { return arrays_.forces[j].*direction_.moment; }
    float& DesignMoment(std::size_t j) { return arrays_.out[j].*direction_.moment; }
    DirectionEccentricities& EccentricitiesAt(std::size_t j) {
        return arrays_.eccentricities[j].*direction_.eccentricities;
    }

    // 4.3.5.3.5
    bool IsSlender(std::size_t j) const {
        // Keeps tension and zero force out, which also protects the divisions by the force below
        // and in SecondOrderEccentricity.
        if (N(j) > -1e-10) return false;
        // The factor 1000 turns m²·N/mm² into kN. For 0.09 m² and 20 N/mm² the section carries
        // 1800 kN; N = −450 gives −0.25 and a limit of 15/0.5 = 30, while N = −1800 would give 15,
        // so that 25 governs.
        const double relativeForce = N(j) / (column_.section.Ac * column_.material.fcd * 1000);
        return column_.system.lambda >= std::max(25.0, 15 / std::sqrt(std::abs(relativeForce)));
    }

    // The second moment of area of what the other direction's moment leaves uncracked.
    double EffectiveInertia(std::size_t j) const {
        const auto& section = column_.section;
        if (section.type != kRectangle) return section.I;
        // The other direction has its own buckling length, hence its own imperfection. If h_s
        // leaves the whole width b = 0.3 m and h is 0.4 m, the result is 0.3·0.064/12 = 0.0016 m⁴.
        const double otherImperfection = column_.system.inclination * column_.system.l0Other / 2;
        const float otherMoment = arrays_.forces[j].*direction_.otherMoment;
        return h_s(kRectangle, N(j), otherMoment, section.b, otherImperfection) * std::pow(section.h, 3) / 12;
    }

    double SecondOrderEccentricity(std::size_t j, double ea, DesignStatusRecord* status) const {
        const auto& [system, section, material, iteration, longTerm] = column_;
        // ModKon takes the force in MN, hence the 0.001. e0 comes from the point's own moment,
        // even where StorePoint is later given the equivalent one.
        return ModKon(static_cast<double>(M(j)) / N(j), ea, N(j) * 0.001, system.l0, section.h, section.a, section.Ac,
                      std::sqrt(section.I / section.Ac), EffectiveInertia(j), material.fcd, material.Ecd, material.fyd,
                      material.Es, material.alpha, iteration.pass, iteration.AsPrev, iteration.curvatureAlways,
                      section.type, status);
    }

    double CreepEccentricity(std::size_t j, const Additions& additions, double* phi) {
        const auto& [system, section, material, iteration, longTerm] = column_;
        double ec = 0;
        // γC·Ecd gives back the mean modulus. The same phi goes to each call, so what a later
        // point writes replaces an earlier value.
        creep(material.gammaC * material.Ecd, section.I, system.l0, longTerm.N[j], longTerm.M[j], section.h, section.b,
              section.type, additions.ea, additions.e2, longTerm.climate, longTerm.userCreep, longTerm.creepValue, phi,
              &ec, &arrays_.creepStatus[j]);
        return ec;
    }

    double EquivalentMoment(std::size_t j) const {
        return Calculation_M_1(M(j), N(j), 0, M(0), N(0), M(count_ - 1), N(count_ - 1));
    }

    void StorePoint(std::size_t j, double moment, const Additions& additions) {
        const float e0 = Eccentricity(moment, N(j), 1e-10);
        // M = 20 and N = −200 give e0 = −0.1, so an ea of 0.01 and an e2 of 0.02 are stored as
        // −0.01 and −0.02, while the moment grows to 20 + 200·0.03 = 26. ec is stored but not yet
        // in the moment; AddCreepIfSignificant decides on it.
        const auto withSign = [e0](double e) { return static_cast<float>(e0 < 0 ? -std::abs(e) : std::abs(e)); };
        EccentricitiesAt(j) = {e0, withSign(additions.ea), withSign(additions.e2), withSign(additions.ec)};
        DesignMoment(j) = static_cast<float>(Calculation_M_tot(N(j), moment, additions.ea, additions.e2));
    }

    // Creep counts, and then at every point, when it adds more than 10 % to some first-order moment.
    void AddCreepIfSignificant() {
        bool significant = false;
        for (std::size_t j = 0; j < count_ && !significant; ++j) {
            // Measured against the first-order moment, not the increased one: at M = 20 and N =
            // −200 an ec of 0.012 adds 2.4, more than 2, and counts. Where M is 0, an ec other
            // than 0 is enough.
            significant = std::abs(EccentricitiesAt(j).ec * N(j)) > std::abs(0.1f * M(j));
        }
        for (std::size_t j = 0; j < count_; ++j) {
            if (significant) {
                // Builds on the moment from StorePoint, so it may run just once per case: 26
                // becomes 26 + 2.4 = 28.4.
                DesignMoment(j) =
                    static_cast<float>(Calculation_M_tot(N(j), DesignMoment(j), EccentricitiesAt(j).ec, 0));
            } else {
                EccentricitiesAt(j).ec = 0;
                // Where the long-term force is no compression, ec could not be found at all; that is the reason to
                // keep, not that it adds too little.
                if (arrays_.creepStatus[j] != kCreepWithoutCompression) arrays_.creepStatus[j] = kCreepNotConsidered;
            }
        }
    }

    // 4.3.5.5.3: below the critical slenderness a braced column needs no second-order check.
    void KeepOnlyMinimumEndMoments(double lambdaCrit) {
        // The order matters: Reset clears the marks and additions, then the first-order moments
        // replace the increased ones, and only then can the ends be raised.
        Reset();
        TakeFirstOrderMoments();
        RaiseToMinimumMoment(0, lambdaCrit, arrays_.minMomentFirst);
        RaiseToMinimumMoment(count_ - 1, lambdaCrit, arrays_.minMomentLast);
    }

    void RaiseToMinimumMoment(std::size_t j, double lambdaCrit, int* applied) {
        const double h = column_.section.h;
        // For N = −400 and h = 0.3 the minimum is 400·0.3/20 = 6 kNm. If it applies, e0 becomes
        // ±0.015 m with the sign of M/N, taken from the moment as h_20 leaves it.
        h_20(column_.system.nonSway, 1, N(j), h, lambdaCrit, column_.system.lambda, &DesignMoment(j), applied);
        if (*applied != 0)
            EccentricitiesAt(j).e0 = static_cast<float>((DesignMoment(j) * N(j) >= 0 ? 0.05f : -0.05f) * h);
    }

    const Column& column_;
    const Direction& direction_;
    CaseArrays arrays_;
    std::size_t count_;
};

}  // namespace

void MomentenII_Ordnung(int caseCount, int n, const ModelPointForces* forces, int direction, double /*columnLength*/,
                        double /*beta*/, int /*endType*/, double /*kA*/, double /*kB*/, double l0, double l0Other,
                        int nonSway, const int* skip, double lambda, int curvatureAlways, const double* lambdaCrit,
                        const int* laterallyLoaded, double Ac, double h, double a, double b, int sectionType,
                        double AsPrev, double I, double fcd, double Ecd, double fyd, double Es, double alpha, int pass,
                        DesignStatusRecord* status, const int* /*pointPositions*/, double structureHeight,
                        double memberCount, double gammaC, const double* Nperm, const double* Mperm, int climate,
                        int userCreep, double creepValue, int secondOrder, int* creepStatus, double* phiOut,
                        ModelEccentricities* eccentricities, int* minMomentFirst, int* minMomentLast,
                        ModelPointForces* out) {
    const Column column{
        .system = {l0, l0Other, lambda, EffectiveInclination(structureHeight, memberCount), nonSway},
        .section = {sectionType, Ac, h, a, b, I},
        .material = {fcd, Ecd, fyd, Es, alpha, gammaC},
        .iteration = {pass, curvatureAlways, AsPrev},
        .longTerm = {Nperm, Mperm, climate, userCreep, creepValue},
    };
    const auto caseAt = [&](int c) {
        const int first = c * n;
        return CaseMoments(column, direction == 1 ? kDirection1 : kDirection2,
                           {std::span(forces + first, static_cast<std::size_t>(n)), out + first, eccentricities + first,
                            creepStatus + first, minMomentFirst + c, minMomentLast + c});
    };

    *phiOut = creepValue;
    // All cases are reset before the first is calculated, so after an error the remaining ones
    // still hold N, first-order eccentricities and cleared marks.
    for (int c = 0; c < caseCount; ++c) caseAt(c).Reset();
    for (int c = 0; c < caseCount; ++c) {
        CaseMoments moments = caseAt(c);
        // Tested before skip: without second order even a skipped case gets its first-order
        // moments, not zeros.
        if (secondOrder == 0) {
            moments.TakeFirstOrderMoments();
        } else if (skip[c] != 0) {
            moments.LeaveOut();
        } else if (!moments.AddSecondOrder(laterallyLoaded[c] != 0, lambdaCrit[c], status, phiOut)) {
            return;
        }
    }
}
