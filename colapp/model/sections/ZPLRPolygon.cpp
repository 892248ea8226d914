#include "colapp/model/sections/ZPLRPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "appframe/core/Format.h"
#include "colapp/model/StoredVersion.h"
#include "colapp/model/sections/SectionLimits.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

namespace colapp {

using namespace appframe;

static_assert(ZPLRPolygon::kMaxPoints == colsolver::kMaxOutlinePoints && ZPLRPolygon::kMaxBars == colsolver::kMaxBars);

namespace {

constexpr double kNegligible = 1e-10;

// Each ray is steeper than the last, so an edge can be parallel to only one of them.
constexpr int kMaxRays = 2 * ZPLRPolygon::kMaxPoints;

// Outline and bars are held in 4-byte floats, so a bar entered on a sloping edge lies off it by rounding, far more than
// the ray test can tell from a crossing. Closer than this a bar counts as lying on the outline [m].
constexpr double kOnOutline = 1e-5;

// Files hold all places of both tables, used or not.
struct FullTables {
    std::vector<OutlinePoint> points = std::vector<OutlinePoint>(ZPLRPolygon::kMaxPoints);
    std::vector<PolygonBar> bars = std::vector<PolygonBar>(ZPLRPolygon::kMaxBars);

    FullTables() = default;
    explicit FullTables(const ZPLRPolygon& polygon) {
        if (polygon.points.size() > points.size() || polygon.bars.size() > bars.size()) {
            throw std::length_error("polygon with too many points or bars");
        }
        std::ranges::copy(polygon.points, points.begin());
        std::ranges::copy(polygon.bars, bars.begin());
    }

    // The order of format 20.
    void VisitByRow(auto visit) {
        for (OutlinePoint& point : points) {
            visit(point.x);
            visit(point.y);
        }
        for (PolygonBar& bar : bars) {
            visit(bar.x);
            visit(bar.y);
            visit(bar.share);
        }
    }

    // The order of older files and of the catalogue.
    void VisitByColumn(auto visit) {
        for (auto column : {&OutlinePoint::x, &OutlinePoint::y}) {
            for (OutlinePoint& point : points) visit(point.*column);
        }
        for (auto column : {&PolygonBar::x, &PolygonBar::y, &PolygonBar::share}) {
            for (PolygonBar& bar : bars) visit(bar.*column);
        }
    }
};

void WriteCounts(ArchiveWriter& archive, const ZPLRPolygon& polygon) {
    archive.WriteUInt16(static_cast<std::uint16_t>(polygon.points.size()));
    archive.WriteUInt16(static_cast<std::uint16_t>(polygon.bars.size()));
}

BoundingBox ExtentOf(std::span<const OutlinePoint> points) {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &OutlinePoint::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &OutlinePoint::y);
    return {left.x, bottom.y, right.x, top.y};
}

LineSegment EdgeOf(std::span<const OutlinePoint> points, std::size_t first) {
    return {{points[first].x, points[first].y}, {points[first + 1].x, points[first + 1].y}};
}

bool StrictlyBetween(double value, double a, double b) { return std::min(a, b) < value && value < std::max(a, b); }

double DistanceToEdge(const PlanePoint& point, const LineSegment& edge) {
    const double dx = edge.to.x - edge.from.x;
    const double dy = edge.to.y - edge.from.y;
    const double along = ((point.x - edge.from.x) * dx + (point.y - edge.from.y) * dy) / (dx * dx + dy * dy);
    const double share = std::clamp(along, 0.0, 1.0);
    return std::hypot(edge.from.x + share * dx - point.x, edge.from.y + share * dy - point.y);
}

bool LiesOnOutline(const PolygonBar& bar, std::span<const OutlinePoint> points) {
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        if (points[j] != points[j + 1] && DistanceToEdge({bar.x, bar.y}, EdgeOf(points, j)) < kOnOutline) return true;
    }
    return false;
}

// Whether the ray's start lies inside the outline, by the number of edges it crosses. No answer when the ray is
// parallel to an edge.
std::optional<bool> StartsInside(const LineSegment& ray, std::span<const OutlinePoint> points) {
    bool inside = false;
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        if (points[j] == points[j + 1]) continue;
        const SegmentIntersection hit = ClassifySegmentIntersection(EdgeOf(points, j), ray);
        if (hit.Parallel()) return std::nullopt;
        if (hit.onFirst == SegmentPlace::Beyond) continue;
        if (hit.onSecond == SegmentPlace::AtStart) return false;
        // A crossing at a corner counts once, for the edge that starts there.
        if (hit.onFirst != SegmentPlace::AtEnd && hit.point.x - ray.from.x > kNegligible) inside = !inside;
    }
    return inside;
}

bool LiesInside(const PolygonBar& bar, std::span<const OutlinePoint> points) {
    if (LiesOnOutline(bar, points)) return false;
    const BoundingBox extent = ExtentOf(points);
    const double step = -extent.Height() / ZPLRPolygon::kMaxPoints;
    LineSegment ray{{bar.x, bar.y}, {bar.x + extent.Width(), bar.y + step}};
    for (int attempt = 0; attempt < kMaxRays; ++attempt) {
        ray.to.y += step;
        if (const auto inside = StartsInside(ray, points)) return *inside;
    }
    return false;  // the outline has no width or no height, and so no inside
}

}  // namespace

int ZPLRPolygon::FindBarOutside() const {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!LiesInside(bars[i], points)) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::optional<ZPLRPolygon::Edge> ZPLRPolygon::FindEdgeTooClose(int bar, float distance) const {
    const PlanePoint centre{bars.at(bar).x, bars.at(bar).y};
    for (int j = 0; j + 1 < std::ssize(points); ++j) {
        const LineSegment edge = EdgeOf(points, j);
        const PlanePoint foot = PerpendicularFoot(edge, centre);
        const bool onEdge =
            StrictlyBetween(foot.x, edge.from.x, edge.to.x) || StrictlyBetween(foot.y, edge.from.y, edge.to.y);
        if (onEdge && std::hypot(foot.x - centre.x, foot.y - centre.y) < distance) return Edge{j, j + 1};
    }
    return std::nullopt;
}

PlanePoint ZPLRPolygon::GetCentroid() const {
    const PolygonValues values = PolygonSectionValues(points);
    if (std::abs(values.A) > kNegligible) return {values.Sy / values.A, values.Sx / values.A};
    const BoundingBox extent = ExtentOf(points);
    return {(extent.xmin + extent.xmax) / 2, (extent.ymin + extent.ymax) / 2};
}

double ZPLRPolygon::GetNotionalSize() const {
    const PolygonValues values = PolygonSectionValues(points);
    return values.u > 0 ? 1000.0 * 2 * std::abs(values.A) / values.u : 0;
}

std::string ZPLRPolygon::GetSummary() const {
    return Format("Punkte: %dx, Bewehrungstäbe: %dx", points.size(), bars.size());
}

bool ZPLRPolygon::SharesSteel(std::span<const PolygonBar> bars) {
    return bars.empty() || std::ranges::any_of(bars, [](const PolygonBar& bar) { return bar.share > 0; });
}

bool ZPLRPolygon::Validate(std::vector<std::string>& messages) const {
    if (bars.empty()) messages.push_back(Format("\"%s\" %s", GetName(), LoadText(text::PolygonHasNoBars)));
    return !bars.empty();
}

void ZPLRPolygon::WriteCatalogRecord(ArchiveWriter& catalog) const {
    catalog.WriteUInt16(static_cast<std::uint16_t>(GetNummer()));
    WriteCounts(catalog, *this);
    FullTables(*this).VisitByColumn([&](float value) { catalog.WriteFloat(value); });
}

BoundingBox ZPLRPolygon::MeasureBoundingBox() const {
    const BoundingBox extent = ExtentOf(points);
    const PlanePoint centroid = GetCentroid();
    return {extent.xmin - centroid.x, extent.ymin - centroid.y, extent.xmax - centroid.x, extent.ymax - centroid.y};
}

ZPLRQuerschnitt::KernelEntry ZPLRPolygon::GetKernelEntry() const {
    return {.kind = 'P', .limits = limits, .catalogKey = GetNummer()};
}

void ZPLRPolygon::WriteFields(ArchiveWriter& archive) const {
    WriteCounts(archive, *this);
    limits.Serialize(archive);
    FullTables(*this).VisitByRow([&](float value) { archive.WriteFloat(value); });
}

void ZPLRPolygon::ReadFields(ArchiveReader& archive, ClassVersion version) {
    const std::size_t pointCount = archive.ReadUInt16();
    const std::size_t barCount = archive.ReadUInt16();
    archive.Require(pointCount <= kMaxPoints && barCount <= kMaxBars, "Ein Polygon hat zu viele Punkte oder Stäbe.");

    FullTables tables;
    const auto read = [&](float& value) { value = archive.ReadFloat(); };
    if (IsOldFormat(version)) {
        tables.VisitByColumn(read);
        limits.Serialize(archive, GetName());
    } else {
        limits.Serialize(archive, GetName());
        tables.VisitByRow(read);
    }
    points.assign(tables.points.begin(), tables.points.begin() + static_cast<std::ptrdiff_t>(pointCount));
    bars.assign(tables.bars.begin(), tables.bars.begin() + static_cast<std::ptrdiff_t>(barCount));

    archive.Require(limits.rule != MinReinfRule::Wall, "Die Werte eines Polygons sind ungültig.");
    const auto isInRange = [](const auto& place) {
        return IsSectionCoordinate(place.x) && IsSectionCoordinate(place.y);
    };
    const auto point = std::ranges::find_if_not(points, isInRange);
    archive.Require(point == points.end(), Format(text::PolygonPointOutOfRange, point - points.begin() + 1, GetName(),
                                                  LimitText(kMaxSectionLength)));
    const auto isSoundBar = [&](const PolygonBar& bar) { return isInRange(bar) && IsBarShare(bar.share); };
    const auto bar = std::ranges::find_if_not(bars, isSoundBar);
    archive.Require(bar == bars.end(), Format(text::PolygonBarOutOfRange, bar - bars.begin() + 1, GetName(),
                                              LimitText(kMaxSectionLength), LimitText(kMaxBarShare)));
    archive.Require(SharesSteel(bars), Format(text::PolygonSharesZero, GetName()));
    RequireThreeCorners(archive);
}

// The outline page refuses fewer points outright. Its edge checks are left to it: it judges the points as typed, and
// their rounding to floats can move a corner that touches an edge a little across it, so that a reader judging the
// stored floats would refuse a file that the program wrote itself. An outline that the kernel cannot use still ends
// the calculation with its own message.
void ZPLRPolygon::RequireThreeCorners(ArchiveReader& archive) const {
    archive.Require(points.size() >= kMinPoints, Format(text::PolygonTooFewPoints, GetName()));
}

}  // namespace colapp
