#include <algorithm>

#include "colsolver/incl/Design.h"

namespace colsolver {
namespace {

// Where the resultant runs between the sections of both planes' peaks, it is sought on this many intervals and then
// narrowed down to this share of the sub-segment.
constexpr int kIntervals = 8;
constexpr double kPositionTolerance = 1e-4;

bool IsZero(const MomentCourse& course) {
    return course.start == 0 && course.end == 0 && course.startSlope == 0 && course.endSlope == 0;
}

// The positions strictly between the ends where the cubic's slope is zero.
FixedList<double, 2> Stationary(const MomentCourse& course) {
    // dM/dt = a·t² + b·t + c
    const double c = course.startSlope;
    const double b = 2 * (3 * (course.end - course.start) - 2 * course.startSlope - course.endSlope);
    const double a = 3 * (2 * (course.start - course.end) + course.startSlope + course.endSlope);
    FixedList<double, 2> roots;
    const auto add = [&](double t) {
        if (t > 0 && t < 1) roots.Add(t);
    };
    if (a == 0) {
        if (b != 0) add(-c / b);
        return roots;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return roots;
    const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    if (q == 0) return roots;  // a double root at the start
    add(q / a);
    add(c / q);
    return roots;
}

}  // namespace

std::optional<Forces> PeakBetweenEnds(const MomentCourse& mx, const MomentCourse& my) {
    const auto squared = [&](double t) { return Square(mx.At(t)) + Square(my.At(t)); };
    double largest = std::max(squared(0), squared(1));
    std::optional<double> peak;
    const auto consider = [&](double t) {
        if (const double value = squared(t); value > largest) {
            largest = value;
            peak = t;
        }
    };
    // In one plane the resultant peaks where the moment does.
    for (const MomentCourse* course : {&mx, &my}) {
        for (double t : Stationary(*course)) consider(t);
    }
    // Where both planes have a moment, the resultant peaks between the ends where it rises from the start and falls
    // towards the end: half the slope of its square at each end.
    const double rise = mx.start * mx.startSlope + my.start * my.startSlope;
    const double fall = mx.end * mx.endSlope + my.end * my.endSlope;
    if (!IsZero(mx) && !IsZero(my) && rise > 0 && fall < 0) {
        for (int i = 1; i < kIntervals; ++i) consider(static_cast<double>(i) / kIntervals);
        if (peak) {
            // Golden section around the best position found.
            constexpr double kRatio = 1 / std::numbers::phi;
            double low = std::max(0.0, *peak - 1.0 / kIntervals);
            double high = std::min(1.0, *peak + 1.0 / kIntervals);
            while (high - low > kPositionTolerance) {
                const double left = high - kRatio * (high - low);
                const double right = low + kRatio * (high - low);
                if (squared(left) < squared(right)) {
                    low = left;
                } else {
                    high = right;
                }
            }
            consider((low + high) / 2);
        }
    }
    if (!peak) return std::nullopt;
    return Forces{.mx = mx.At(*peak), .my = my.At(*peak)};
}

}  // namespace colsolver
