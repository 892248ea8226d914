#include "biaxdesign/SteelLimits.h"

#include <algorithm>

#include "biaxdesign/UltimatePlanes.h"
#include "biaxdesign/biaxdesign.h"

namespace biaxdesign {
namespace {

constexpr double kNoSteel = 1e-12;

// EC2 5.4.1.2.1
double CompressionMemberMinimum(const Section& section, double N) {
    return std::max(0.003 * section.Area(), -0.15 * N / section.GetMaterials().fyd);
}

// EC2 5.4.2.1.1 bounds the tension steel; the other bars grow with it. A section that needs no steel, or whose steel
// is all compressed, is no beam.
double BeamMinimum(const Section& section, double fyk, const RequiredSteel& required) {
    const double share = section.SteelShareInTension(required.plane);
    if (required.As <= kNoSteel || share == 0) return 0;
    const double depth = UltimatePlanes(section, required.plane.direction).EffectiveDepth();
    return std::max(0.6 / fyk, 0.0015) * section.BeamWidth() * depth / share;
}

}  // namespace

double MinimumSteel(const BiaxDesignInput& input, const Section& section, double N, const RequiredSteel& required) {
    switch (input.mode) {
        case MinReinforcementMode::CompressionMember: return CompressionMemberMinimum(section, N);
        case MinReinforcementMode::Beam: return BeamMinimum(section, input.beamRuleFyk, required);
        case MinReinforcementMode::GivenRatios: break;
    }
    return input.minRatio * section.Area();
}

double MaximumSteel(const BiaxDesignInput& input, const Section& section) {
    return (input.mode == MinReinforcementMode::GivenRatios ? input.maxRatio : kLargestRatioByRule) * section.Area();
}

}  // namespace biaxdesign
