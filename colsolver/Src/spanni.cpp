/*
 * Superposes axial force and biaxial bending linearly and evaluates only the outline's corners,
 * where a plane stress distribution has its extremes.
 */
#include <limits>

#include "colsolver/incl/Stiffness.h"

namespace colsolver {

ElasticStresses spanni(const TransformedSection& section, const Outline& outline, const Forces& load) {
    const double determinant = section.ix * section.iy - Square(section.ixy);
    // Coupled through ixy; with ixy = 0 these reduce to mx / ix and my / iy.
    const double kx = (section.iy * load.mx + section.ixy * load.my) / determinant;
    const double ky = (section.ix * load.my + section.ixy * load.mx) / determinant;

    ElasticStresses stresses{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (Point corner : outline) {
        const double stress = load.n / section.area + kx * corner.y - ky * corner.x;
        stresses.largest = std::max(stresses.largest, stress);
        stresses.smallest = std::min(stresses.smallest, stress);
    }
    // Under nearly pure axial force the angle would be rounding noise, so direction keeps its
    // initial value.
    if (std::abs(kx) >= 1e-6 || std::abs(ky) >= 1e-6) stresses.direction = std::atan2(ky, kx) / kDegree;
    return stresses;
}

}  // namespace colsolver
