// The cross-sections of a run.
#pragma once

#include <optional>
#include <string_view>

#include "colsolver/incl/Basics.h"
#include "colsolver/incl/ColumnKernelBlock.h"

namespace colsolver {

enum class SectionKind { Rectangle, Circle, GivenValues, Polygon };

// Any letter but 'R', 'K' and '0' is a polygon.
SectionKind KindOfSection(const ColumnKernelBlock& block, int index);

struct Point {
    double x = 0;
    double y = 0;
};

struct Bar {
    Point position;
    double share = 0;  // of the total steel area
};

using Outline = FixedList<Point, kMaxOutlinePoints>;
using Bars = FixedList<Bar, kMaxBars>;

// The bars of a rectangle lie on a smaller rectangle; each count includes the corners.
struct BarGrid {
    double spreadX = 0;
    double spreadY = 0;
    int countX = 0;
    int countY = 0;

    int Count() const { return 2 * (countX + countY) - 4; }
};

// A circle or annulus whose steel is smeared over a thin ring.
struct Circle {
    double radius = 0;
    double innerRadius = 0;
    double ringRadius = 0;

    double Area() const { return kPi * (Square(radius) - Square(innerRadius)); }
    double Inertia() const { return Area() * (Square(radius) + Square(innerRadius)) / 4; }
};

struct Section {
    SectionKind kind = SectionKind::GivenValues;
    double area = 0;
    double ix = 0;   // ∫y² dA
    double iy = 0;   // ∫x² dA
    double ixy = 0;  // ∫x·y dA
    double width = 0;
    double depth = 0;
    // The largest magnitude of a polygon's coordinates in its own frame, which the catalogue gives; 0 for the others.
    double reach = 0;

    // Rectangles and polygons, about the centroid. The outline is closed and counterclockwise; the shares sum to 1.
    Outline outline;
    Bars bars;
    BarGrid grid;
    Circle circle;

    bool IsReinforced() const { return kind != SectionKind::GivenValues; }
    double Inertia(Plane plane) const { return plane == Plane::X ? iy : ix; }
    double Extent(Plane plane) const { return plane == Plane::X ? width : depth; }
    double SteelArea(double ratio) const { return ratio * kPerCent * area; }
};

// Outline and bars in the polygon's own frame, the shares as the user entered them.
struct PolygonRecord {
    Outline outline;
    Bars bars;
};

// The record with this four-digit key; nothing when the file or the key is missing or the record is damaged, as is
// one whose outline does not end at its first point.
std::optional<PolygonRecord> ReadPolygonCatalog(std::string_view key);

// Whether area, second moments and extents can be held as 4-byte floats, in which the block hands them on. Finite
// dimensions can still give a square or a fourth power beyond that range.
bool FitsSinglePrecision(const Section& section);

// Whether the extents stay within those of coordinates up to kMaxSectionLength from the origin, and a polygon's
// coordinates within kMaxSectionLength. The block check holds the dimensions in the block to kMaxSectionLength; this
// also holds a polygon from the catalogue. Far out, the floats of its coordinates are too coarse for its area.
bool IsWithinSectionRange(const Section& section);

// The section with this index in the block; nothing for a polygon that the catalogue does not supply.
std::optional<Section> qwerte(const ColumnKernelBlock& block, int index);

// A grid of more than kMaxBars bars gives a section without bars, good only for the analysis.
Section RectangleSection(double width, double depth, const BarGrid& grid);
Section CircleSection(const Circle& circle);
// Nothing for a polygon without area or without steel.
std::optional<Section> PolygonSection(const PolygonRecord& record);

}  // namespace colsolver
