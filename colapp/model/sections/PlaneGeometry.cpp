/*
 * Works in two dimensions on three tasks: it sums the section values of a polygon edge by edge,
 * solves for where two lines meet, and drops a perpendicular onto a line. The functions share no
 * state but the tolerance kNegligible, which PlaceOf applies to a fraction of a segment's length
 * and the others to determinants and lengths.
 */
#include "colapp/model/sections/PlaneGeometry.h"

#include <cmath>

namespace colapp {
namespace {

constexpr double kNegligible = 1e-10;

// The ends are tested before the range, so a parameter just outside, such as -1e-11, still counts
// as AtStart rather than Beyond.
SegmentPlace PlaceOf(double parameter) {
    if (std::abs(parameter) < kNegligible) return SegmentPlace::AtStart;
    if (std::abs(parameter - 1) < kNegligible) return SegmentPlace::AtEnd;
    return parameter > 0 && parameter < 1 ? SegmentPlace::Between : SegmentPlace::Beyond;
}

}  // namespace

PolygonValues PolygonSectionValues(std::span<const OutlinePoint> outline) {
    PolygonValues values;
    // Writing i + 1 < size() keeps an empty outline from wrapping the unsigned count; it yields
    // zeros. No closing edge is added.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const auto [xa, ya] = outline[i];
        const auto [xb, yb] = outline[i + 1];
        // Twice the signed area of the triangle from the origin to this edge. The unit square run
        // counterclockwise from (0,0) gives 0, -1, -1, 0, hence A = -1 and Sx = -0.5.
        const float cross = xb * ya - xa * yb;
        values.u += std::sqrt((ya - yb) * (ya - yb) + (xa - xb) * (xa - xb));
        values.A += cross / 2;
        values.Sx += cross * (ya + yb) / 6;
        values.Sy += cross * (xa + xb) / 6;
        values.Ixx += cross * (ya * ya + ya * yb + yb * yb) / 12;
        values.Iyy += cross * (xa * xa + xa * xb + xb * xb) / 12;
        values.Ixy += cross * ((xa + xb) * (ya + yb) / 12 - (xb * ya + xa * yb) / 24);
    }
    return values;
}

SegmentIntersection ClassifySegmentIntersection(const LineSegment& first, const LineSegment& second) {
    const PlanePoint along{first.to.x - first.from.x, first.to.y - first.from.y};
    const PlanePoint back{second.from.x - second.to.x, second.from.y - second.to.y};
    const PlanePoint gap{second.from.x - first.from.x, second.from.y - first.from.y};
    const double determinant = along.x * back.y - back.x * along.y;
    if (std::abs(determinant) < kNegligible) return {};

    // Cramer's rule for along * t + back * s = gap. (0,0)-(2,0) against (1,-1)-(1,3) has the
    // determinant -8, t = 0.5 and s = 0.25: a crossing at (1,0).
    const double t = (gap.x * back.y - back.x * gap.y) / determinant;
    const double s = (along.x * gap.y - gap.x * along.y) / determinant;
    return {PlaceOf(t), PlaceOf(s), {first.from.x + along.x * t, first.from.y + along.y * t}};
}

PlanePoint PerpendicularFoot(const LineSegment& line, PlanePoint point) {
    const PlanePoint start = line.from;
    const double dx = line.to.x - start.x;
    const double dy = line.to.y - start.y;
    const bool vertical = std::abs(dx) < kNegligible;
    const bool horizontal = std::abs(dy) < kNegligible;
    // Also keeps dx = 0 away from the division below. A line without length returns its start.
    if (vertical || horizontal) return {vertical ? start.x : point.x, horizontal ? start.y : point.y};

    const double x = ((point.y - start.y) * dy * dx + point.x * dx * dx + start.x * dy * dy) / (dx * dx + dy * dy);
    return {x, (x - start.x) * dy / dx + start.y};
}

}  // namespace colapp
