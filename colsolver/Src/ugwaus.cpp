/*
 * Scales a shape so that its largest resultant over the points equals the amplitude, and stores
 * its slopes as the sub-segments' pre-inclinations.
 */
#include <algorithm>

#include "colsolver/incl/Loads.h"

namespace colsolver {

void ugwaus(double amplitude, std::span<const float> shapeX, std::span<const float> shapeY, WorkArea& work) {
    double largest = 0;
    for (int point = 0; point < work.pointCount; ++point) {
        largest = std::max(largest, std::hypot(double{shapeX[point]}, double{shapeY[point]}));
    }
    // A negative amplitude takes the shape as given; a shape of practically zero yields no
    // inclination instead of a huge scale. Amplitude 0.02 with largest 4 gives 0.005.
    const double scale = amplitude < 0 ? 1 : largest > 1e-20 ? amplitude / largest : 0;

    for (Segment& segment : work.segments) {
        for (int j = 0; j < segment.Divisions(); ++j) {
            const int point = segment.firstPoint + j;
            const auto inclination = [&](std::span<const float> shape) {
                return (double{shape[point]} - shape[point + 1]) / segment.SubLength() * scale;
            };
            segment.subSegments[j].preInclination = {inclination(shapeX), inclination(shapeY)};
        }
    }
}

}  // namespace colsolver
