#include <limits>

#include "colsolver/incl/SectionForces.h"

namespace colsolver {
namespace {

struct Range {
    double least = std::numeric_limits<double>::infinity();
    double most = -std::numeric_limits<double>::infinity();

    void Include(double value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
};

}  // namespace

AxisFrame::AxisFrame(const Section& section, double axisAngle)
    : angle(axisAngle), sine(std::sin(axisAngle * kDegree)), cosine(std::cos(axisAngle * kDegree)) {
    Range corners;
    Range bars;
    for (Point corner : section.outline) corners.Include(V(corner));
    for (const Bar& bar : section.bars) bars.Include(V(bar.position));
    edge = corners.least;
    depth = corners.most - edge;
    deepestBar = bars.most - edge;
    shallowestBar = bars.least - edge;
}

}  // namespace colsolver
