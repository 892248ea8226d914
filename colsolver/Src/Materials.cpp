/*
 * Turns the block's material inputs into the stress-strain laws of two calculations, the design
 * and the stiffness pass, which share the steel but differ in concrete strength and strain limit.
 */
#include "colsolver/incl/Materials.h"

namespace colsolver {
namespace {

// Long-term effects on the concrete strength, EC2 4.2.1.3.3.
constexpr double kSustainedLoadFactor = 0.85;

// The modulus is the parabola's slope at zero strain, twice the strength over the peak strain.
Concrete Parabola(double strength) { return {ConcreteLaw::ParabolaRectangle, strength, 2 * strength / kParabolaPeak}; }

Steel SteelOf(const ColumnKernelBlock& block) {
    const double fyk = block.fyk * kMegapascal;
    return {.strength = fyk / block.gammaS, .characteristicStrength = fyk, .modulus = block.Es * kMegapascal};
}

}  // namespace

SectionLaws DesignLaws(const ColumnKernelBlock& block, double steelLimit) {
    const double strength = kSustainedLoadFactor * block.fck * kMegapascal / block.gammaC;
    return {Parabola(strength), SteelOf(block), block.epsCu * kPerMille, steelLimit};
}

SectionLaws StiffnessLaws(const ColumnKernelBlock& block, double steelLimit) {
    // Unlike the design strength, this one takes no long-term factor.
    Concrete concrete = Parabola(block.fck * kMegapascal / block.gammaCStiff);
    if (block.concreteLaw == 1) {
        concrete.law = ConcreteLaw::NonLinear;
        // The root needs fck in MPa: 19 gives 9500 · 3 = 28500 MPa before the division.
        concrete.modulus = 9500 * std::cbrt(block.fck + 8.0) * kMegapascal / block.gammaCStiff;  // EC2 3.1.2.5.2
    }
    return {concrete, SteelOf(block), block.epsC1 * kPerMille, steelLimit};
}

}  // namespace colsolver
