#pragma once

#include <cstdint>

namespace colapp {

// The XZ plane has deflection in x and the moment My, the YZ plane deflection in y and Mx; skew bending has both.
enum class BendingPlane : std::uint16_t { XZ = 0, YZ = 1, Skew = 2 };

}  // namespace colapp
