/*
 * Draws a column's elevation to scale and sets its texts beside it. BuildElements creates one
 * Elevation and calls its draw methods in the order in which their parts stand on the sheet: each
 * draws at left_ and, up to the second plane view, moves left_ on by the room it took, so a
 * changed order of calls changes the layout. The node levels are worked out once, in the
 * constructor, and shared by the numbers, chains, outlines and names, which keeps them in line
 * with each other. Lengths of the model are added to drawing coordinates as they are, while paper
 * distances go through Mm().
 */
#include "colapp/graphics/sketches/ZPLR_SymbolGeometrie.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "appframe/core/Format.h"
#include "colapp/graphics/sketches/PlaneViews.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

constexpr double kMargin = 10;         // [mm]
constexpr double kNoOffset = 0.0005f;  // [m]; a float like the offsets, so that one of just this size is not marked
constexpr Pen kAxisPen{.style = PenStyle::DashDot};

// Where a plane finds its figures.
struct Plane {
    TextId caption;
    TextId offsetHeader;
    // Pointers to members let the same code read startX with xmin and xmax for one plane, and
    // startY with ymin and ymax for the other.
    float Stab::*axis;
    double BoundingBox::*low;
    double BoundingBox::*high;
};

constexpr Plane kXZ{text::PlaneXZ, text::OffsetX, &Stab::startX, &BoundingBox::xmin, &BoundingBox::xmax};
constexpr Plane kYZ{text::PlaneYZ, text::OffsetY, &Stab::startY, &BoundingBox::ymin, &BoundingBox::ymax};

struct Range {
    double low;
    double high;

    double Width() const { return high - low; }
};

// A text beside a level of the column.
struct Entry {
    double level;
    std::string text;
};

// Draws the elevation's five columns from left to right.
class Elevation {
public:
    // levels_ is computed from top_ and lineHeight_, so it has to stay declared after them. The
    // head lies two text lines below the top, which leaves room for the captions.
    Elevation(Drafter& drafter, const ZPLR_Geometrie& geometry, const SCrossSections& sections, ZDPOINT start)
        : drafter_(drafter),
          geometry_(geometry),
          sections_(sections),
          left_(start.x),
          top_(start.y),
          lineHeight_(drafter.Measure(LoadText(text::Node)).Height()),
          levels_(NodePositions(top_ + 2 * lineHeight_, SegmentLengths(geometry))) {}

    void DrawNodeNumbers() {
        const double width = drafter_.Text({left_, top_}, LoadText(text::Node), kCentredNumber).Width();
        std::vector<Entry> numbers;
        // The size is taken before the entry is added, so the head gets number 1.
        for (double level : levels_) numbers.push_back({level, Format("%d", numbers.size() + 1)});
        DrawEntries(left_ + width / 2, top_, numbers, kCentredNumber);

        // The first chain has its figure on this side.
        const double numberReach = drafter_.Measure(numbers.back().text).Width() / 2;
        // The last number has the most digits and so stands for the widest. With a header 10 wide,
        // a number 2 wide, a line height of 4 and a gap of 0.4, the step is max(10, 5 + 1 + 4 +
        // 0.4) = 10.4.
        left_ += std::max(width, width / 2 + numberReach + lineHeight_ + drafter_.Mm(0.4));
    }

    void DrawChains() {
        drafter_.UprightChain({left_, levels_.back()}, std::array{geometry_.GetTotalLength()});
        drafter_.UprightChain({left_ + drafter_.Mm(8), levels_.back()}, SegmentLengths(geometry_));
        left_ += drafter_.Mm(20);
    }

    // The outline is centred under its caption, or the caption over the outline, whichever is
    // wider. With faces from -0.2 to 0.3 and a caption 0.9 wide, zero is left_ + 0.2 + 0.2 = left_
    // + 0.4, and the outline runs from left_ + 0.2 to left_ + 0.7.
    void DrawView(const Plane& plane, const Plane& other) {
        const std::string caption = LoadText(plane.caption);
        const Range range = RangeIn(plane);
        const double width = std::max(range.Width(), drafter_.Measure(caption).Width());
        const double zero = left_ + (width - range.Width()) / 2 - range.low;  // where an axis without offset lies

        drafter_.Text({left_ + width / 2, top_}, caption, kCentredNumber);
        for (std::size_t i = 0; i < geometry_.segments.size(); ++i) DrawSegment(plane, i, zero);
        DrawOffsets(plane, zero, zero + range.high + drafter_.Mm(3));
        // Both views step on by at least the wider of the two outlines, so their steps differ only
        // through their captions. The 25 mm also hold the offset texts, which begin 3 mm beyond
        // the outermost face.
        left_ += std::max(width, RangeIn(other).Width()) + drafter_.Mm(25);
    }

    void DrawSectionNames() {
        std::vector<Entry> names;
        for (std::size_t i = 0; i < geometry_.segments.size(); ++i) {
            const Stab& segment = geometry_.segments[i];
            // A segment whose section is not found gets no name, and if that holds for all of them
            // the header is left out too.
            if (segment.FindSection(sections_)) names.push_back({levels_[i] + segment.length / 2, segment.sectionName});
        }
        DrawHeadedEntries({left_, top_}, text::CrossSection, names);
    }

private:
    // The faces of the segment's section, or its axis when it has none.
    Range FacesOf(const Stab& segment, const Plane& plane) const {
        const ZPLRQuerschnitt* section = segment.FindSection(sections_);
        const BoundingBox box = section ? section->GetBoundingBox() : BoundingBox{};
        // The box is measured from the segment's axis: an axis at 0.1 with a box from -0.15 to
        // 0.15 has its faces at -0.05 and 0.25.
        return {segment.*plane.axis + box.*plane.low, segment.*plane.axis + box.*plane.high};
    }

    Range RangeIn(const Plane& plane) const {
        // Starting from the first segment instead of zero keeps a column that lies wholly to one
        // side from being widened to the zero axis. It needs at least one segment.
        Range range = FacesOf(geometry_.segments.front(), plane);
        for (const Stab& segment : geometry_.segments) {
            const Range faces = FacesOf(segment, plane);
            range = {std::min(range.low, faces.low), std::max(range.high, faces.high)};
        }
        return range;
    }

    void DrawSegment(const Plane& plane, std::size_t index, double zero) {
        const Stab& segment = geometry_.segments[index];
        const double axis = zero + segment.*plane.axis;
        const double top = levels_[index];
        const double bottom = levels_[index + 1];

        drafter_.Line({axis, top}, {axis, bottom}, kAxisPen);
        // Each segment marks both of its ends, so a node where the axis jumps shows two circles on
        // one level.
        for (double level : {top, bottom}) drafter_.Circle({axis, level}, drafter_.Mm(1));
        // Four divisions give three ticks, at a quarter, half and three quarters of the segment;
        // one division gives none.
        for (int division = 1; division < segment.divisions; ++division) {
            const double level = top + (bottom - top) * division / segment.divisions;
            drafter_.Line({axis - drafter_.Mm(1), level}, {axis + drafter_.Mm(1), level});
        }
        // The axis and its ticks are already drawn, so a segment without a section still shows
        // them.
        if (!segment.FindSection(sections_)) return;
        const auto [low, high] = FacesOf(segment, plane);
        drafter_.Polygon({{zero + low, top}, {zero + high, top}, {zero + high, bottom}, {zero + low, bottom}});
    }

    void DrawOffsets(const Plane& plane, double zero, double textColumn) {
        std::vector<Entry> offsets;
        // Node i joins segments i - 1 and i, so head and foot have no offset to show. Axes at 0.10
        // and 0.15 m are joined by a line and marked "5.0"; the text has no sign, the line shows
        // the direction.
        for (std::size_t i = 1; i < geometry_.segments.size(); ++i) {
            const double above = geometry_.segments[i - 1].*plane.axis;
            const double below = geometry_.segments[i].*plane.axis;
            if (std::abs(above - below) <= kNoOffset) continue;
            drafter_.Line({zero + below, levels_[i]}, {zero + above, levels_[i]}, kAxisPen);
            offsets.push_back({levels_[i], Format("%.1f", 100 * std::abs(above - below))});
        }
        DrawHeadedEntries({textColumn, top_ + lineHeight_}, plane.offsetHeader, offsets);
    }

    void DrawHeadedEntries(ZDPOINT position, TextId header, const std::vector<Entry>& entries) {
        if (entries.empty()) return;
        drafter_.Text(position, LoadText(header));
        DrawEntries(position.x, position.y, entries, {});
    }

    // Each is centred on its level, or stands lower where the one above would be in its way.
    void DrawEntries(double x, double headerTop, const std::vector<Entry>& entries, const TextStyle& style) {
        // Starting at the header puts the first entry at least one line below it. With a line
        // height of 4, a header at 0 and levels 10 and 11, the entries stand at 8 and 12: the
        // second would be centred at 9 but gives way to the first.
        double y = headerTop;
        for (const Entry& entry : entries) {
            y = std::max(entry.level - lineHeight_ / 2, y + lineHeight_);
            drafter_.Text({x, y}, entry.text, style);
        }
    }

    Drafter& drafter_;
    const ZPLR_Geometrie& geometry_;
    const SCrossSections& sections_;
    double left_;  // where the next column begins
    double top_;
    double lineHeight_;
    std::vector<double> levels_;  // of the nodes
};

}  // namespace

ZPLR_SymbolGeometrie::ZPLR_SymbolGeometrie(const ZPLR_Geometrie& geometry, const SCrossSections& sections, double scale,
                                           ZDPOINT origin, int identifier)
    : ScaledSymbol(scale, kMargin, origin, identifier), geometry_(geometry), sections_(sections) {}

void ZPLR_SymbolGeometrie::BuildElements(ZGraphics& graphics) {
    // Without a segment there is no first range for the views to start from.
    if (geometry_.segments.empty()) return;
    Drafter drafter(*this, graphics);
    Elevation elevation(drafter, geometry_, sections_, GetDefaultOffset());
    elevation.DrawNodeNumbers();
    elevation.DrawChains();
    elevation.DrawView(kXZ, kYZ);
    elevation.DrawView(kYZ, kXZ);
    elevation.DrawSectionNames();
}

}  // namespace colapp
