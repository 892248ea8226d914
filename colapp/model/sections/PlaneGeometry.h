// Plane geometry of polygon cross-sections. x runs to the right, y upward; lengths are in m.
#pragma once

#include <span>

namespace colapp {

// Values of an outline about the origin of its coordinates. All but the perimeter are negative for an outline that
// runs counterclockwise, as the stored ones do.
struct PolygonValues {
    float u = 0;    // perimeter
    float A = 0;    // area
    float Sx = 0;   // ∫y dA
    float Sy = 0;   // ∫x dA
    float Ixx = 0;  // ∫y² dA
    float Iyy = 0;  // ∫x² dA
    float Ixy = 0;  // ∫xy dA
};

struct OutlinePoint {
    float x = 0;
    float y = 0;

    bool operator==(const OutlinePoint&) const = default;
};

// The outline is closed by its last point, which repeats the first.
PolygonValues PolygonSectionValues(std::span<const OutlinePoint> outline);

struct PlanePoint {
    double x = 0;
    double y = 0;
};

struct LineSegment {
    PlanePoint from;
    PlanePoint to;
};

// Where on a segment its line meets another line.
enum class SegmentPlace { Nowhere = 0, AtStart = 1, AtEnd = 2, Between = 3, Beyond = 4 };

struct SegmentIntersection {
    SegmentPlace onFirst = SegmentPlace::Nowhere;
    SegmentPlace onSecond = SegmentPlace::Nowhere;
    PlanePoint point;

    // True also where a segment has no length.
    bool Parallel() const { return onFirst == SegmentPlace::Nowhere; }
    // Both places as two digits: 0 parallel, 11 a common start, 33 a crossing inside both.
    int Code() const { return 10 * static_cast<int>(onFirst) + static_cast<int>(onSecond); }
};

SegmentIntersection ClassifySegmentIntersection(const LineSegment& first, const LineSegment& second);

// Two edges of an outline cross where they meet inside both; edges that touch at a point may share it.
inline bool IsCrossing(const SegmentIntersection& meeting) {
    return meeting.onFirst == SegmentPlace::Between && meeting.onSecond == SegmentPlace::Between;
}

// The point nearest to `point` on the endless line through `line`.
PlanePoint PerpendicularFoot(const LineSegment& line, PlanePoint point);

}  // namespace colapp
