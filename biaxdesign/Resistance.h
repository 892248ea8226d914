#pragma once

#include <optional>

#include "biaxdesign/Section.h"

namespace biaxdesign {

struct RequiredSteel {
    double As = 0;
    StrainPlane plane;  // at which the section fails with this area
};

// The least total steel area with which the section carries the load; none when an area as large as the section's
// would not do. Throws NoConvergence.
std::optional<RequiredSteel> FindRequiredSteel(const Section& section, const Forces& load);

// The load as a fraction of the largest proportional load that the section carries with As. The section must carry
// the load itself. Throws NoConvergence.
double Utilisation(const Section& section, double As, const Forces& load);

}  // namespace biaxdesign
