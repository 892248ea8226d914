/*
 * Rectangle and rotation arithmetic that works in whatever unit the caller uses, with y growing
 * downwards.
 */
#include "appframe/page/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace appframe {

ZDRECT ZDRECT::Around(std::span<const ZDPOINT> points) {
    if (points.empty()) return {};
    // Starts from a real point; starting from an all-zero rectangle would pull the origin into the
    // bounds.
    ZDRECT bounds = At(points.front());
    for (ZDPOINT point : points) bounds.Include(point);
    return bounds;
}

// Points on the edges count as inside.
bool ZDRECT::Contains(ZDPOINT point) const { return point.x >= x1 && point.x <= x2 && point.y >= y1 && point.y <= y2; }

void ZDRECT::Include(ZDPOINT point) { Include(At(point)); }

void ZDRECT::Include(const ZDRECT& other) {
    x1 = std::min(x1, other.x1);
    y1 = std::min(y1, other.y1);
    x2 = std::max(x2, other.x2);
    y2 = std::max(y2, other.y2);
}

ZDRECT ZDRECT::Placed(ZDPOINT offset, double zoom) const {
    return {x1 * zoom + offset.x, y1 * zoom + offset.y, x2 * zoom + offset.x, y2 * zoom + offset.y};
}

void Include(std::optional<ZDRECT>& bounds, const ZDRECT& other) {
    // An empty union becomes the other rectangle, and the Include below then changes nothing.
    if (!bounds) bounds = other;
    bounds->Include(other);
}

bool IsFinite(ZDPOINT point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// An infinite or NaN edge makes the difference infinite or NaN too, so two checks cover four
// edges.
bool IsFinite(const ZDRECT& rect) { return std::isfinite(rect.Width()) && std::isfinite(rect.Height()); }

ZDPOINT Rotated(ZDPOINT point, ZDPOINT centre, double angle) {
    if (angle == 0) return point;
    const double radians = angle * std::numbers::pi / 180;
    double cosine = std::cos(radians);
    double sine = std::sin(radians);
    if (std::fmod(angle, 90) == 0) {  // so that upright lines stay exactly upright
        cosine = std::round(cosine);
        sine = std::round(sine);
    }
    const ZDPOINT arm = point - centre;
    // The signs suit a y axis that points down: (1, 0) turned by 90 degrees about the origin gives
    // (0, -1), which is up on the page.
    return centre + ZDPOINT{arm.x * cosine + arm.y * sine, arm.y * cosine - arm.x * sine};
}

bool IsValidScale(double scale) { return std::isfinite(scale) && scale > 0; }

}  // namespace appframe
