#include "colsolver/incl/Basics.h"

namespace colsolver {

double fnatan(double y, double x) {
    if (y == 0) return x < 0 ? 180 : 0;
    return std::atan2(y, x) / kDegree;
}

}  // namespace colsolver
