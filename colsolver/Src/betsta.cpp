#include "colsolver/incl/CircleForces.h"

namespace colsolver {

CircleResultants betsta(const Circle& circle, const SectionLaws& laws, CircleStrain strain) {
    const auto disc = laws.concrete.law == ConcreteLaw::NonLinear ? betec2 : betkr;
    const Resultant full = disc(circle.radius, laws.concrete, strain);
    const Resultant hole = circle.innerRadius > 0 ? disc(circle.innerRadius, laws.concrete, strain) : Resultant{};
    return {{full.n - hole.n, full.m - hole.m}, stahl(circle.ringRadius, laws.steel, strain)};
}

}  // namespace colsolver
