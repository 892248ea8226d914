// The limits below which a result is rounding noise.
#pragma once

#include <cmath>

#include "colapp/model/results/ZPLR_ExtremeValue.h"

namespace colapp {

inline constexpr float kSmallForce = 0.0099f;     // kN, kNm, cm², degrees
inline constexpr float kSmallLength = 0.00099f;   // mm
inline constexpr float kSmallStrain = 0.000099f;  // ‰

inline void ClearIfBelow(float& value, float limit) {
    if (std::abs(value) < limit) value = 0;
}

inline void ClearIfBelow(ExtremeValues& values, float limit) {
    for (ZPLR_ExtremeValue& extreme : values) ClearIfBelow(extreme.value, limit);
}

}  // namespace colapp
