#pragma once

#include "biaxdesign/biaxdesign.h"

namespace biaxdesign {

// The status flag of the input's first fault, or 0.
int FindInputFault(const BiaxDesignInput& input);

}  // namespace biaxdesign
