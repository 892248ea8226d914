/*
 * Builds the Section that the analysis works with from one entry of the block, chosen by its kind
 * letter. Rectangles and circles come from the block's dimensions, given values are taken over as
 * they stand, and a polygon is read from the catalogue and brought to a common form: closed,
 * counter-clockwise, with its centroid at the origin and bar shares that add up to 1. The two
 * range checks stand apart from this; plrtue.cpp applies them before it keeps a section.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "colsolver/incl/Section.h"

namespace colsolver {
namespace {

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Both counts must be at least 2, since a count of 1 would give 0/0 for the position. The first
// loop sets the two full faces with their corners, and the second leaves out its first and last
// step so that no corner bar is added twice: 3 by 4 gives 6 + 4 = 10 bars.
void AddGridBars(Section& section) {
    const BarGrid& grid = section.grid;
    const auto add = [&](double x, double y) { section.bars.Add({{x, y}, 1.0 / grid.Count()}); };
    for (int i = 0; i < grid.countX; ++i) {
        const double x = grid.spreadX * (static_cast<double>(i) / (grid.countX - 1) - 0.5);
        add(x, grid.spreadY / 2);
        add(x, -grid.spreadY / 2);
    }
    for (int j = 1; j < grid.countY - 1; ++j) {
        const double y = grid.spreadY * (static_cast<double>(j) / (grid.countY - 1) - 0.5);
        add(grid.spreadX / 2, y);
        add(-grid.spreadX / 2, y);
    }
}

// Negative for a clockwise outline.
double SignedArea(const Outline& outline) {
    // The edges run between neighbouring entries only, so the outline has to end with its first
    // corner again.
    double sum = 0;
    for (int k = 1; k < outline.size(); ++k) sum += Cross(outline[k - 1], outline[k]);
    return sum / 2;
}

// Measured from the origin of the record, so it has to be taken before the section is moved to its
// centroid.
double ReachOf(const PolygonRecord& record) {
    double reach = 0;
    const auto reachTo = [&](Point point) { reach = std::max({reach, std::abs(point.x), std::abs(point.y)}); };
    for (Point corner : record.outline) reachTo(corner);
    for (const Bar& bar : record.bars) reachTo(bar.position);
    return reach;
}

double ExtentOf(const Outline& outline, double Point::*coordinate) {
    const auto [least, most] = std::ranges::minmax(outline, {}, coordinate);
    return most.*coordinate - least.*coordinate;
}

// Needs the closed outline and its positive area. The repeated corner moves with the others, so
// the outline stays closed.
void MoveToCentroid(Section& section) {
    Point centroid;
    for (int k = 1; k < section.outline.size(); ++k) {
        const Point a = section.outline[k - 1];
        const Point b = section.outline[k];
        centroid.x += (a.x + b.x) * Cross(a, b) / (6 * section.area);
        centroid.y += (a.y + b.y) * Cross(a, b) / (6 * section.area);
    }
    const auto move = [&](Point& point) { point = {point.x - centroid.x, point.y - centroid.y}; };
    for (Point& corner : section.outline) move(corner);
    for (Bar& bar : section.bars) move(bar.position);
}

// The moments are about the origin, so the centroid must already lie there, and a clockwise
// outline would turn their signs. For a 2 by 2 square, each upright edge adds 1/6 to ix and each
// level edge 1/2, together 4/3.
void AddSecondMoments(Section& section) {
    for (int k = 1; k < section.outline.size(); ++k) {
        const Point a = section.outline[k - 1];
        const Point b = section.outline[k];
        section.ix += Cross(a, b) * (a.y * a.y + a.y * b.y + b.y * b.y) / 12;
        section.iy += Cross(a, b) * (a.x * a.x + a.x * b.x + b.x * b.x) / 12;
        section.ixy += Cross(a, b) * (2 * a.x * a.y + a.x * b.y + b.x * a.y + 2 * b.x * b.y) / 24;
    }
}

}  // namespace

SectionKind KindOfSection(const ColumnKernelBlock& block, int index) {
    switch (block.sectionKind[index]) {
        case 'R': return SectionKind::Rectangle;
        case 'K': return SectionKind::Circle;
        case '0': return SectionKind::GivenValues;
        // Any other letter counts as a polygon and so leads to a catalogue lookup.
        default: return SectionKind::Polygon;
    }
}

Section RectangleSection(double width, double depth, const BarGrid& grid) {
    Section section{.kind = SectionKind::Rectangle,
                    .area = width * depth,
                    .ix = width * Cube(depth) / 12,
                    .iy = depth * Cube(width) / 12,
                    .width = width,
                    .depth = depth,
                    .grid = grid};
    const double x = width / 2;
    const double y = depth / 2;
    for (Point corner : {Point{x, -y}, {x, y}, {-x, y}, {-x, -y}, {x, -y}}) section.outline.Add(corner);
    // With more than kMaxBars the list of bars gets no entries, but the grid keeps its counts and
    // spreads.
    if (grid.Count() <= kMaxBars) AddGridBars(section);
    return section;
}

Section CircleSection(const Circle& circle) {
    return {.kind = SectionKind::Circle,
            .area = circle.Area(),
            .ix = circle.Inertia(),
            .iy = circle.Inertia(),
            .width = 2 * circle.radius,
            .depth = 2 * circle.radius,
            .circle = circle};
}

std::optional<Section> PolygonSection(const PolygonRecord& record) {
    Section section{
        .kind = SectionKind::Polygon, .reach = ReachOf(record), .outline = record.outline, .bars = record.bars};
    Outline& outline = section.outline;
    // This overwrites the last entry, so a record must hold the closing corner as an entry of its
    // own.
    outline[outline.size() - 1] = outline[0];
    // Reversing keeps the outline closed, as both ends are the same corner.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    section.area = SignedArea(outline);
    section.width = ExtentOf(outline, &Point::x);
    section.depth = ExtentOf(outline, &Point::y);

    // Corners on one line keep an area of the size of their round-off.
    const bool hasArea = section.area > 1e-6 * (Square(section.width) + Square(section.depth));
    double shareSum = 0;
    for (const Bar& bar : section.bars) shareSum += bar.share;
    // Written so that a NaN fails too. It must come before the divisions by the share sum and the
    // area; a polygon without bars also ends here.
    if (!hasArea || !(shareSum > 0)) return std::nullopt;

    // Shares of 2, 1 and 1 become 0.5, 0.25 and 0.25.
    for (Bar& bar : section.bars) bar.share /= shareSum;
    MoveToCentroid(section);
    AddSecondMoments(section);
    return section;
}

bool FitsSinglePrecision(const Section& section) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const std::initializer_list<double> values = {section.area, section.ix,    section.iy,
                                                  section.ixy,  section.width, section.depth};
    // A NaN or an infinite value fails the comparison as well. The caller relies on this when it
    // narrows the area to float.
    return std::ranges::all_of(values, [](double value) { return std::abs(value) <= kLargest; });
}

bool IsWithinSectionRange(const Section& section) {
    // An extent spans both sides of the origin, whereas the reach is measured to one side, hence
    // the factor of 2.
    constexpr double kLargestExtent = 2 * kMaxSectionLength;
    return section.width <= kLargestExtent && section.depth <= kLargestExtent && section.reach <= kMaxSectionLength;
}

std::optional<Section> qwerte(const ColumnKernelBlock& block, int index) {
    const double dim1 = block.sectionDim1[index];
    const double dim2 = block.sectionDim2[index];
    const double dim3 = block.sectionDim3[index];
    const double dim4 = block.sectionDim4[index];
    switch (KindOfSection(block, index)) {
        case SectionKind::Rectangle:
            return RectangleSection(dim1, dim2, {dim3, dim4, block.barsX[index], block.barsY[index]});
        case SectionKind::Circle: return CircleSection({dim1, dim2, dim3});
        case SectionKind::GivenValues:
            // For this kind the two reinforcement ratio entries carry the width and depth, and the
            // second dimension is not used.
            return Section{.area = dim1,
                           .ix = dim3,
                           .iy = dim4,
                           .width = block.minReinfRatio[index],
                           .depth = block.maxReinfRatio[index]};
        case SectionKind::Polygon: break;
    }
    const auto record = ReadPolygonCatalog({block.sectionKey[index], sizeof block.sectionKey[index]});
    // Empty both for a record that cannot be read and for a polygon without area or shares; the
    // caller reports the two alike.
    return record ? PolygonSection(*record) : std::nullopt;
}

}  // namespace colsolver
