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

void AxisFrame::Turn(const Section& section, double axisAngle) {
    angle = axisAngle;
    sine = std::sin(axisAngle * kDegree);
    cosine = std::cos(axisAngle * kDegree);
    Range vOfCorners;
    Range vOfBars;
    for (int k = 0; k < section.outline.size(); ++k) {
        corners[k] = {U(section.outline[k]), V(section.outline[k])};
        vOfCorners.Include(corners[k].v);
    }
    for (int i = 0; i < section.bars.size(); ++i) {
        barV[i] = V(section.bars[i].position);
        vOfBars.Include(barV[i]);
    }
    edge = vOfCorners.least;
    depth = vOfCorners.most - edge;
    deepestBar = vOfBars.most - edge;
    shallowestBar = vOfBars.least - edge;
}

}  // namespace colsolver
