/*
 * Prints one table for each cross-section to be shown, with its dimensions or characteristic
 * values below a head of name, kind and reinforcement limits. ComposeCrossSectionTables takes the
 * sections from PrintedCrossSections, opens a table for each, and the WriteTable overload for the
 * base class passes it on to the overload of its actual type. These overloads add the columns
 * first, because the head cells and the values refer to them by number.
 */
#include "colapp/document/Tables.h"
#include "colapp/document/input/InputSections.h"
#include "colapp/model/sections/SimpleSections.h"
#include "colapp/model/sections/ZPLRPolygon.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using enum CellFormat;

namespace {

// The columns of the labels and of the values in the head.
struct HeadColumns {
    // The defaults suit the tables with two columns; the polygon's table, with seven, passes wider
    // spans.
    Span label{1};
    Span value{2};

    Span All() const { return {label.first, value.last}; }
};

// The model holds metres: 0.3 is printed as 30.0 with the unit.
std::string Centimetres(float metres) { return Format("%.1f ", metres * 100.0) + LoadText(text::UnitCm); }
// The ratio is already in percent, so unlike the lengths it is not multiplied.
std::string Percent(float ratio) { return Format("%.2f ", ratio) + LoadText(text::UnitPercent); }

// Fills head rows 1 and 2 and sets the cell spacing of 0.2 left and right, which the column widths
// in WriteValues and in the polygon's table allow for.
void WriteNameAndKind(ZTableArea& table, const ZPLRQuerschnitt& section, TextId kind, const HeadColumns& columns = {}) {
    table.SetTableDifference(0.2, 0.2, 0.1, 0.1);
    const CellFormat name = section.GetTyp() == SectionType::Allgemein ? Left : Left | Top;
    WriteHead(table, {{1, columns.All(), "\n" + section.GetName(), name},
                      {2, columns.label, kind, Left},
                      {2, columns.value, LoadText(text::SectionNumber) + Format("%d", section.GetNummer()), Right}});
}

// Expects a rule other than UserRatio, which the caller prints as a number. The wall wording is
// kept for rectangles: a circle with the Wall rule gets the column wording, as does any rule not
// named here.
TextId NameOf(MinReinfRule rule, SectionType type) {
    if (rule == MinReinfRule::Beam) return text::MinReinforcementByBeamRule;
    const bool wall = rule == MinReinfRule::Wall && type == SectionType::Rechteck;
    return wall ? text::MinReinforcementByWallRule : text::MinReinforcementByColumnRule;
}

// Adds head rows 3 and 4 to those of WriteNameAndKind. It is a template because the limits are
// read from the concrete section types; a section given by its values does not come through here.
template <class Section>
void WriteHeadWithLimits(ZTableArea& table, const Section& section, TextId kind, const HeadColumns& columns = {}) {
    WriteNameAndKind(table, section, kind, columns);
    const ReinforcementLimits& limits = section.limits;
    if (limits.rule == MinReinfRule::UserRatio) {
        WriteHead(table,
                  {{3, columns.label, text::MinRatio, Left}, {3, columns.value, Percent(limits.minRatio), Right}});
    } else {
        WriteHead(table, {{3, columns.All(), NameOf(limits.rule, section.GetTyp()), Left}});
    }
    WriteHead(table, {{4, columns.label, text::MaxRatio, Left}, {4, columns.value, Percent(limits.maxRatio), Right}});
}

void WriteValues(ZTableArea& table, double width, std::initializer_list<std::pair<TextId, std::string>> values) {
    // The two columns take the width less 0.8, which is the spacing of 0.2 on both sides of each.
    // With a width of 17 the label column gets 11.9 and the value column 4.3.
    AddColumns(table, {{width - 5.1, "", Left}, {4.3, "000.000 m", Right}});
    for (int row = 1; const auto& [label, value] : values) WriteRow(table, row++, {label, value});
}

void WriteTable(const ZPLRRechteck& rectangle, ZTableArea& table, double width) {
    WriteValues(table, width,
                {{text::SectionWidth, Centimetres(rectangle.b)},
                 {text::SectionDepth, Centimetres(rectangle.h)},
                 {text::BarDistanceX, Centimetres(rectangle.edgeX)},
                 {text::BarCountX, Format("%d", rectangle.barsX)},
                 {text::BarDistanceY, Centimetres(rectangle.edgeY)},
                 {text::BarCountY, Format("%d", rectangle.barsY)}});
    WriteHeadWithLimits(table, rectangle, text::TypeRectangle);
}

void WriteTable(const ZPLRKreis& circle, ZTableArea& table, double width) {
    WriteValues(table, width, {{text::Diameter, Centimetres(circle.d)}, {text::BarDistance, Centimetres(circle.dd)}});
    WriteHeadWithLimits(table, circle, text::TypeCircle);
}

void WriteTable(const ZPLRKreisring& annulus, ZTableArea& table, double width) {
    WriteValues(table, width,
                {{text::OuterDiameter, Centimetres(annulus.da)},
                 {text::InnerDiameter, Centimetres(annulus.di)},
                 {text::BarDistance, Centimetres(annulus.dd)}});
    WriteHeadWithLimits(table, annulus, text::TypeAnnulus);
}

void WriteTable(const ZPLRAllgemein& section, ZTableArea& table, double width) {
    // Converts from metres to centimetres by the power of the unit: 1e4 for the area, 1e8 for the
    // moments of inertia. An area of 0.09 is printed as 900.00.
    WriteValues(table, width,
                {{text::SectionArea, Format("%.2f ", section.A * 1e4) + LoadText(text::UnitCm2)},
                 {text::InertiaX, Format("%.0f ", section.Ix * 1e8) + LoadText(text::UnitCm4)},
                 {text::InertiaY, Format("%.0f ", section.Iy * 1e8) + LoadText(text::UnitCm4)},
                 {text::ThicknessX, Centimetres(section.b)},
                 {text::ThicknessY, Centimetres(section.h)}});
    // Stops after two head rows, without reinforcement limits.
    WriteNameAndKind(table, section, text::TypeGeneral);
}

// The heads of number, x and y of the outline's points or of the bars, from this column on.
void WriteCoordinateHeads(ZTableArea& table, int column) {
    WriteHead(table, {{{7, 8}, column, text::HeadNumber, Right | Middle},
                      {{7, 8}, column + 1, text::HeadXInCm, Right},
                      {{7, 8}, column + 2, text::HeadYInCm, Right}});
}

// Works for outline points and bars alike, as it needs only x and y in metres. The printed number
// is the row, so it follows the order in the list.
template <class Points>
void WriteCoordinates(ZTableArea& table, int column, const Points& points) {
    for (int row = 1; const auto& point : points) {
        table.InputCell(row, column, Format("%d", row));
        table.InputCell(row, column + 1, Format("%.3f", point.x * 100.0));
        // The row advances only with the last cell, so that number, x and y stay side by side.
        table.InputCell(row++, column + 2, Format("%.3f", point.y * 100.0));
    }
}

// Lists outline and bars next to each other: columns 1 to 3 hold the points, 4 to 6 the bars and 7
// the share of each bar. The two lists may differ in length, since each counts its own rows from
// 1.
void WriteTable(const ZPLRPolygon& polygon, ZTableArea& table, double width) {
    const ZTableArea::Column number{0.7, "00", Right};
    // The 6.2 is made up of two number columns of 0.7, the last column of 2 and the spacing of
    // seven columns at 0.4 each. A width of 17 leaves 2.7 for each of the four coordinate columns.
    const ZTableArea::Column coordinate{(width - 6.2) / 4, "000.000", Right};
    AddColumns(table, {number, coordinate, coordinate, number, coordinate, coordinate, {2, "00.00", Right}});
    // The labels span columns 1 to 5 and the values 6 and 7, so All covers the full table. This
    // head ends at row 4, and the column heads start at row 6.
    WriteHeadWithLimits(table, polygon, text::TypePolygon, {{1, 5}, {6, 7}});
    WriteHead(table, {{6, {1, 3}, text::HeadGeometry},
                      {6, {4, 7}, text::HeadPolygonBars},
                      {{7, 8}, 7, text::HeadEdge, Right | Middle}});
    WriteCoordinateHeads(table, 1);
    WriteCoordinateHeads(table, 4);
    // Bars without an outline belong to no section: a polygon without points lists neither.
    if (polygon.points.empty()) return;
    WriteCoordinates(table, 1, polygon.points);
    WriteCoordinates(table, 4, polygon.bars);
    // Starts at row 1 again, so each share meets the bar that WriteCoordinates put in the same
    // row.
    for (int row = 1; const PolygonBar& bar : polygon.bars) table.InputCell(row++, 7, Format("%.2f", bar.share));
}

// The type decides the cast, and the cast reference selects the matching overload. GetTyp has to
// agree with the actual class, otherwise the cast throws std::bad_cast.
void WriteTable(const ZPLRQuerschnitt& section, ZTableArea& table, double width) {
    switch (section.GetTyp()) {
        case SectionType::Rechteck: return WriteTable(dynamic_cast<const ZPLRRechteck&>(section), table, width);
        case SectionType::Kreis: return WriteTable(dynamic_cast<const ZPLRKreis&>(section), table, width);
        case SectionType::Kreisring: return WriteTable(dynamic_cast<const ZPLRKreisring&>(section), table, width);
        case SectionType::Polygon: return WriteTable(dynamic_cast<const ZPLRPolygon&>(section), table, width);
        case SectionType::Allgemein: return WriteTable(dynamic_cast<const ZPLRAllgemein&>(section), table, width);
        case SectionType::None: return;
    }
}

}  // namespace

// Gives the text tables and the drawings the same selection. A model column whose section is
// missing or does not fit yields an empty list, without falling back to the sections in use. In
// the general method the list stays empty until the system step is done.
std::vector<const ZPLRQuerschnitt*> PrintedCrossSections(const ZPLRDoc& document) {
    if (const ZPLR_ModelGeometrie* column = document.GetModelGeometrie()) {
        if (column->section && column->section->FitsModelColumn()) return {column->section};
    } else if (document.IsStepDone(InputStep::System)) {
        return document.GetCrossSections().GetSectionsInUse();
    }
    return {};
}

void ComposeCrossSectionTables(const Composition& section) {
    for (const ZPLRQuerschnitt* crossSection : PrintedCrossSections(section.Document())) {
        WriteTable(*crossSection, section.NewTable(), section.Width());
    }
}

}  // namespace colapp
