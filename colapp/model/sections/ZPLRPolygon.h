#pragma once

#include "colapp/model/sections/PlaneGeometry.h"
#include "colapp/model/sections/ZPLRQuerschnitt.h"

namespace colapp {

struct PolygonBar {
    float x = 0;
    float y = 0;
    float share = 1;  // of the total steel area, relative to the other bars

    bool operator==(const PolygonBar&) const = default;
};

// A cross-section of any outline with single bars, in the coordinates in which it was entered [m].
class ZPLRPolygon final : public SectionOfKind<ZPLRPolygon, SectionType::Polygon> {
public:
    static constexpr std::string_view kClassName = "ZPLRPolygon";
    // A polygon with more cannot be stored: writing it throws std::length_error.
    static constexpr std::size_t kMaxPoints = 51;
    static constexpr std::size_t kMaxBars = 100;
    // A closed triangle.
    static constexpr std::size_t kMinPoints = 4;

    // Closed: the last point repeats the first. The outline turns from x towards y, which is clockwise in the drawings,
    // where y runs down.
    std::vector<OutlinePoint> points{{0, 0}, {0.40f, 0}, {0.40f, 0.40f}, {0, 0.40f}, {0, 0}};
    std::vector<PolygonBar> bars{{0.05f, 0.05f}, {0.35f, 0.05f}, {0.35f, 0.35f}, {0.05f, 0.35f}};
    ReinforcementLimits limits;

    // No bars, or a share of the steel for at least one of them.
    static bool SharesSteel(std::span<const PolygonBar> bars);

    // The number, from 1, of the first bar that lies on or outside the outline; 0 when all lie inside.
    int FindBarOutside() const;

    // Indices into `points`.
    struct Edge {
        int from;
        int to;
    };
    // The first edge that passes the bar with this index at less than `distance`. Its end points do not count.
    std::optional<Edge> FindEdgeTooClose(int bar, float distance) const;

    // The area centroid; the middle of the points' extent for an outline without area.
    PlanePoint GetCentroid() const;

    double GetNotionalSize() const override;
    std::string GetSummary() const override;
    bool Validate(std::vector<std::string>& messages) const override;

    // The polygon's record in the catalogue from which the kernel takes outline and bars.
    void WriteCatalogRecord(appframe::ArchiveWriter& catalog) const;

private:
    BoundingBox MeasureBoundingBox() const override;
    KernelEntry GetKernelEntry() const override;
    void WriteFields(appframe::ArchiveWriter& archive) const override;
    void ReadFields(appframe::ArchiveReader& archive, appframe::ClassVersion version) override;
    void RequireThreeCorners(appframe::ArchiveReader& archive) const;
};

}  // namespace colapp
