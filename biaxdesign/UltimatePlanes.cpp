/*
 * Turns a position on the path into a strain plane by fixing the strain at the compressed edge and
 * at one other depth, with Through drawing the line between them. The materials are held by
 * reference, so the section must outlive this object.
 */
#include "biaxdesign/UltimatePlanes.h"

#include <algorithm>

namespace biaxdesign {
namespace {

// Keeps the curvature finite when all steel lies on the compressed edge.
constexpr double kLeastRelativeDepth = 1e-3;

double Between(double from, double to, double fraction) { return from + (to - from) * fraction; }

}  // namespace

UltimatePlanes::UltimatePlanes(const Section& section, Vector direction)
    : materials_(section.GetMaterials()),
      direction_(direction),
      depth_(2 * section.OutlineReach(direction)),
      effectiveDepth_(std::max(depth_ / 2 + section.SteelReach(direction), kLeastRelativeDepth * depth_)) {}

double UltimatePlanes::CompressionLimit(const Materials& materials) {
    return -std::min(Materials::kPeakStrain, materials.concreteStrainLimit);
}

double UltimatePlanes::TensionLimit(const Materials& materials) {
    return std::min(materials.fyd / Materials::kSteelModulus, materials.steelStrainLimit);
}

StrainPlane UltimatePlanes::At(double position) const {
    const double crushing = -materials_.concreteStrainLimit;
    const double steelLimit = materials_.steelStrainLimit;
    if (position < 1) {
        const double uniform = CompressionLimit(materials_);
        // Moving both edge strains linearly keeps one depth at a fixed strain, which is the pivot.
        return Through(Between(uniform, crushing, position), Between(uniform, 0, position), depth_);
    }
    if (position < 2) {
        // Makes the path continuous at 1. With depth 0.5, effective depth 0.45 and crushing at
        // −0.0035, the bar starts at −0.00035, and both branches give a curvature of 0.007.
        const double barStrainWhenUncracked = crushing * (1 - effectiveDepth_ / depth_);
        return Through(crushing, Between(barStrainWhenUncracked, steelLimit, position - 1), effectiveDepth_);
    }
    return Through(Between(crushing, TensionLimit(materials_), position - 2), steelLimit, effectiveDepth_);
}

StrainPlane UltimatePlanes::Through(double edgeStrain, double strain, double atDepth) const {
    const double curvature = (strain - edgeStrain) / atDepth;
    return {direction_, edgeStrain + curvature * depth_ / 2, curvature};
}

}  // namespace biaxdesign
