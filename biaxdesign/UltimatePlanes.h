#pragma once

#include "biaxdesign/Section.h"

namespace biaxdesign {

// The strain planes of one direction at which the section fails (EC2 4.3.1.2), as one continuous path:
//   0 to 1  wholly compressed, turning about the pivot at −2 ‰, from uniform strain on;
//   1 to 2  the compressed edge at εcu, until the farthest bar reaches the steel limit;
//   2 to 3  the farthest bar at the steel limit, until all steel yields in tension.
// The axial force rises along the path.
class UltimatePlanes {
public:
    static constexpr double kFullCompression = 0;
    static constexpr double kFullTension = 3;

    UltimatePlanes(const Section& section, Vector direction);

    StrainPlane At(double position) const;

    // From the compressed edge to the farthest bar.
    double EffectiveDepth() const { return effectiveDepth_; }

    // The uniform strains at the two ends of the path.
    static double CompressionLimit(const Materials& materials);
    static double TensionLimit(const Materials& materials);

private:
    StrainPlane Through(double edgeStrain, double strain, double atDepth) const;

    const Materials& materials_;
    Vector direction_;
    double depth_;
    double effectiveDepth_;
};

}  // namespace biaxdesign
