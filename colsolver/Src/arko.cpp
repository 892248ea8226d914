#include "colsolver/incl/CircleForces.h"

namespace colsolver {

double arko(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)); }

}  // namespace colsolver
