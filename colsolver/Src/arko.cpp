#include "colsolver/incl/CircleForces.h"

namespace colsolver {

// At the ends of the range the angle is known; about half of the arcs of a ring that is designed or stiffened lie
// there, yielding all round or not at all, and they need no call of the library.
double arko(double cosine) {
    if (cosine >= 1) return 0;
    if (cosine <= -1) return kPi;
    return std::acos(cosine);
}

}  // namespace colsolver
