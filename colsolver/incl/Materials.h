// Stress-strain laws of concrete and steel.
#pragma once

#include <algorithm>

#include "colsolver/incl/Basics.h"
#include "colsolver/incl/ColumnKernelBlock.h"

namespace colsolver {

// Shortening at which each concrete law reaches its strength.
inline constexpr double kParabolaPeak = 0.002;
inline constexpr double kNonLinearPeak = 0.0022;

enum class ConcreteLaw { ParabolaRectangle, NonLinear };

struct Concrete {
    ConcreteLaw law = ConcreteLaw::ParabolaRectangle;
    double strength = 0;
    double modulus = 0;  // of the uncracked section
    // The uncracked section of the stiffness law: its concrete carries tension with the modulus, without limit. Off in
    // the design and in a cracked section, whose concrete carries none.
    bool linearTension = false;

    double PeakStrain() const { return law == ConcreteLaw::NonLinear ? kNonLinearPeak : kParabolaPeak; }
    // The factor k of σ/fc = (k·η - η²)/(1 + (k - 2)·η), EC2 4.2.1.3.3.
    double Plasticity() const { return 1.1 * modulus * kNonLinearPeak / strength; }

    double Stress(double strain) const {
        const double eta = -strain / PeakStrain();
        if (eta <= 0) return linearTension ? modulus * strain : 0;
        if (law == ConcreteLaw::ParabolaRectangle) return eta < 1 ? -strength * eta * (2 - eta) : -strength;
        const double k = Plasticity();
        return eta < k ? -strength * eta * (k - eta) / (1 + (k - 2) * eta) : 0;
    }

    // The slope dσ/dε of the law: its initial slope in tension, 0 beyond the peak.
    double Tangent(double strain) const {
        const double eta = -strain / PeakStrain();
        if (eta < 0) return Tangent(0);
        if (eta >= 1) return 0;
        if (law == ConcreteLaw::ParabolaRectangle) return 2 * strength / PeakStrain() * (1 - eta);
        const double k = Plasticity();
        const double denominator = 1 + (k - 2) * eta;
        return strength / PeakStrain() * ((k - 2 * eta) * denominator - (k - eta) * eta * (k - 2)) /
               Square(denominator);
    }
};

struct Steel {
    double strength = 0;  // design yield stress
    double characteristicStrength = 0;
    double modulus = 0;

    double YieldStrain() const { return strength / modulus; }
    double Stress(double strain) const { return std::clamp(modulus * strain, -strength, strength); }
};

// The yield stress of steel that is to stay elastic.
inline constexpr double kNoYield = 1e13;

struct SectionLaws {
    Concrete concrete;
    Steel steel;
    double edgeLimit = 0;   // largest shortening of the compressed edge, positive
    double steelLimit = 0;  // largest elongation of the steel
};

// For the design: parabola-rectangle law with 0.85·fcd up to epsCu.
SectionLaws DesignLaws(const ColumnKernelBlock& block, double steelLimit);

// For the stiffness: the block's concrete law with the full fck/gammaCStiff up to epsC1.
SectionLaws StiffnessLaws(const ColumnKernelBlock& block, double steelLimit);

}  // namespace colsolver
