#pragma once

#include "biaxdesign/Resistance.h"

namespace biaxdesign {

// The least and the largest total steel area that the input's rule allows [m²].
double MinimumSteel(const BiaxDesignInput& input, const Section& section, double N, const RequiredSteel& required);
double MaximumSteel(const BiaxDesignInput& input, const Section& section);

}  // namespace biaxdesign
