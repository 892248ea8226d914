// The faults of a hand-typed polygon outline, and their repairs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "colapp/model/sections/PlaneGeometry.h"

namespace colapp {

// The points as typed [m]. Rounded to floats, three points of a sloping line would no longer lie on it.
using TypedOutline = std::vector<PlanePoint>;

std::vector<OutlinePoint> ToStoredOutline(const TypedOutline& outline);

struct OutlineFault {
    std::string message;                        // a question if there is a repair
    std::function<void(TypedOutline&)> repair;  // none for a fault that only the user can mend
};

// The first fault; none for a closed, counterclockwise outline whose edges neither cross nor run on in one line.
std::optional<OutlineFault> FindOutlineFault(const TypedOutline& outline);

}  // namespace colapp
