// The search that the designs of rectangles and polygons share: the depth of the neutral axis for the axial force,
// its angle for the direction of the moment, the steel area for its size.
#pragma once

#include "colsolver/incl/Design.h"

namespace colsolver {

struct DesignTask {
    const Section& section;
    const SectionLaws& laws;
    Forces load;
    double momentTolerance = 0;  // relative

    // The steel for the axial force alone; negative when the concrete carries it.
    double CentricArea() const;
    double LargestArea() const { return kLargestSteelFraction * section.area; }
    // The axis angle of the elastic bounding rectangle.
    double StartAngle() const;
    // A design carries the moment asked for, and no more than this above it: its share of the moment, or 0.1 kNm.
    double MomentWindow(double asked) const { return std::max(kLeastMomentWindow, momentTolerance * asked); }
    static constexpr double kLeastMomentWindow = 0.1;  // [kNm]
    bool MomentsAgree(double reached, double asked) const;
};

// The design before any minimum rule. A start area that is not finite leaves the work to the bisection.
Design SearchDesign(const DesignTask& task, double startArea);

// Nested secant steps: fast, but they may end with NoSolution where a design exists.
Design DesignBySecants(const DesignTask& task, double startArea);

// Bisection on the steel area: slower, and sure.
Design DesignByBisection(const DesignTask& task);

}  // namespace colsolver
