/*
 * Looks for the first fault in a typed outline and pairs its message with a repair where one is
 * possible. The checks build on one another: later ones assume what earlier ones have established.
 * A repair is bound to point numbers of the outline just examined, so it must be applied to that
 * outline before any other change, and the search run again afterwards.
 */
#include "colapp/dialogs/sections/OutlineCheck.h"

#include <algorithm>
#include <cmath>

#include "appframe/core/Format.h"
#include "colapp/model/sections/ZPLRPolygon.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;
using Fault = std::optional<OutlineFault>;

constexpr double kSmallestTolerance = 1e-10;
constexpr double kRelativeTolerance = 1e-6;

enum class EdgeRelation { Parallel, Crossing, ApartOrTouching };

// Edge k runs from point k to point k + 1.
EdgeRelation ClassifySegments(const TypedOutline& outline, int first, int second) {
    const auto meeting =
        ClassifySegmentIntersection({outline[first], outline[first + 1]}, {outline[second], outline[second + 1]});
    if (meeting.Parallel()) return EdgeRelation::Parallel;
    return IsCrossing(meeting) ? EdgeRelation::Crossing : EdgeRelation::ApartOrTouching;
}

// Scales with the larger extent: an outline of 0.6 m by 0.4 m gives 6e-7. The lower bound keeps
// the value above zero when all points coincide, so that they are still found as repeated. The
// outline must not be empty.
double Tolerance(const TypedOutline& outline) {
    const auto [left, right] = std::ranges::minmax(outline, {}, &PlanePoint::x);
    const auto [bottom, top] = std::ranges::minmax(outline, {}, &PlanePoint::y);
    return std::max(kSmallestTolerance, kRelativeTolerance * std::max(right.x - left.x, top.y - bottom.y));
}

double Separation(PlanePoint a, PlanePoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

auto DeletePoint(int index) {
    return [index](TypedOutline& outline) { outline.erase(outline.begin() + index); };
}

void Close(TypedOutline& outline) { outline.push_back(outline.front()); }

// Drops a start point that lies within a straight edge. S A B C S first becomes S A B C, then C A
// B C, which is closed again.
void StartAtLastCorner(TypedOutline& outline) {
    outline.pop_back();
    outline.front() = outline.back();
}

void Reverse(TypedOutline& outline) { std::ranges::reverse(outline); }

Fault FindRepeatedPoint(const TypedOutline& outline, double tolerance) {
    for (int i = 0; i + 1 < std::ssize(outline); ++i) {
        if (Separation(outline[i], outline[i + 1]) < tolerance) {
            return OutlineFault{Format(text::AskDeleteRepeatedPoint, i + 1, i + 2, i + 1), DeletePoint(i)};
        }
    }
    return std::nullopt;
}

Fault FindGap(const TypedOutline& outline, double tolerance) {
    if (Separation(outline.front(), outline.back()) <= tolerance) return std::nullopt;
    // Closing adds a point, so a full outline gets a message without a repair.
    if (outline.size() >= ZPLRPolygon::kMaxPoints) return OutlineFault{LoadText(text::OutlineOpenAndFull), {}};
    return OutlineFault{LoadText(text::AskCloseOutline), Close};
}

Fault FindFaultOfEdges(const TypedOutline& outline) {
    // A closed outline of five points has edges 0 to 3.
    const int lastEdge = static_cast<int>(outline.size()) - 2;
    for (int i = 0; i < lastEdge; ++i) {
        for (int j = i + 1; j <= lastEdge; ++j) {
            const EdgeRelation relation = ClassifySegments(outline, i, j);
            if (relation == EdgeRelation::Crossing) {
                return OutlineFault{Format(text::OutlineCrosses, i + 1, i + 2, j + 1, j + 2), {}};
            }
            // Parallel edges that are not neighbours, such as opposite sides of a rectangle, are
            // no fault.
            if (relation != EdgeRelation::Parallel) continue;
            // The first and last edges are neighbours too, but they meet in the start point, which
            // is stored twice. Erasing one entry would open the outline.
            if (i == 0 && j == lastEdge) return OutlineFault{LoadText(text::AskDeleteStartPoint), StartAtLastCorner};
            if (j == i + 1) {
                // Edges 0 and 1 share point 1, which the message calls 2, counting from one.
                return OutlineFault{Format(text::AskDeleteCollinearPoint, i + 1, i + 2, j + 1, j + 2, i + 2),
                                    DeletePoint(j)};
            }
        }
    }
    return std::nullopt;
}

Fault FindWrongOrientation(const TypedOutline& outline, double tolerance) {
    // The area carries a sign, and a positive one means clockwise here. Reversing a closed outline
    // leaves it closed.
    if (PolygonSectionValues(ToStoredOutline(outline)).A <= tolerance) return std::nullopt;
    return OutlineFault{LoadText(text::AskReverseOutline), Reverse};
}

}  // namespace

std::vector<OutlinePoint> ToStoredOutline(const TypedOutline& outline) {
    std::vector<OutlinePoint> points;
    for (const auto& [x, y] : outline) points.push_back({static_cast<float>(x), static_cast<float>(y)});
    return points;
}

// The length check protects Tolerance from an empty list. Repeated points go before the edges,
// since an edge without length has no direction, and the gap is closed first because
// FindFaultOfEdges takes the last edge to end at the start point.
std::optional<OutlineFault> FindOutlineFault(const TypedOutline& outline) {
    if (outline.size() < ZPLRPolygon::kMinPoints) return OutlineFault{LoadText(text::OutlineTooShort), {}};
    const double tolerance = Tolerance(outline);
    if (auto fault = FindRepeatedPoint(outline, tolerance)) return fault;
    if (auto fault = FindGap(outline, tolerance)) return fault;
    if (auto fault = FindFaultOfEdges(outline)) return fault;
    return FindWrongOrientation(outline, tolerance);
}

}  // namespace colapp
