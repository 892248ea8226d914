#include "colsolver/incl/Basics.h"

namespace colsolver {

// A component below 1e-8 counts as none, so that round-off leaves a moment about one axis on that axis.
double fnatan(double y, double x) {
    const double signY = y > 0 ? 1 : y < 0 ? -1 : 0;
    if (std::abs(x) < 1e-8) return 90 * signY;
    const double signX = x > 0 ? 1 : -1;
    return std::atan(y / x) / kDegree + (1 - signX) * (signY - std::abs(signY) + 1) * 90;
}

}  // namespace colsolver
