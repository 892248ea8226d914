/*
 * Prints the structural system: the table of segments, and either the heights and end restraints
 * of a model column or the supports of a general system. Both kinds of restraint share the table
 * from NewRestraintTable, and ColumnOf ties a condition to its column there. General supports give
 * a row for each node, while a model column has two fixed rows, for head and foot, filled from its
 * two bending planes. The Compose functions check which input steps are done before they ask for a
 * table, so that unfinished input leaves no empty heads.
 */
#include <cmath>

#include "colapp/document/Tables.h"
#include "colapp/document/input/InputSections.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using enum CellFormat;

namespace {

// Spring stiffnesses [kN/m, kNm/rad].
constexpr double kLargestInFixedNotation = 9.9e8;
// Below this an end of a model column counts as free, above the next value as rigid. Only what
// lies between is printed as a number.
constexpr double kSoftestEndRestraint = 0.005;
constexpr double kStiffestEndRestraint = 999999.9;

constexpr int kHeadRow = 1;
constexpr int kFootRow = 2;

// Column 1 holds the node, and the heads put translation X and Y, then rotation X and Y, in
// columns 2 to 5. The conditions therefore have to count from 0 to 3 in that order.
int ColumnOf(Auflager::Condition condition) { return condition + 2; }

ZTableArea& NewRestraintTable(const Composition& section) {
    ZTableArea& table = section.NewTable();
    AddColumns(table, {{2.0, "00", Centre}});
    // Four equal columns share what is left: 4.0 is the node column of 2.0 plus the side spacing
    // of 0.2 on both sides of five columns.
    AddColumns(table, Auflager::kConditionCount, {(section.Width() - 4.0) / 4, "000000000.0", Centre});
    SetSideSpacing(table, 0.2);
    WriteHead(table, {{{1, 3}, 1, text::Node, Centre | Middle},
                      {1, {2, 3}, text::HeadTranslation},
                      {{2, 3}, 2, text::HeadTranslationX},
                      {{2, 3}, 3, text::HeadTranslationY},
                      {1, {4, 5}, text::HeadRotation},
                      {{2, 3}, 4, text::HeadRotationX},
                      {{2, 3}, 5, text::HeadRotationY}});
    return table;
}

std::string RestraintText(const Restraint& restraint) {
    switch (restraint.kind) {
        case RestraintKind::Free: return LoadText(text::Free);
        case RestraintKind::Rigid: return LoadText(text::Rigid);
        case RestraintKind::Spring:
            // A stiffness of 1500 is printed as "1500.0", one of 2.5e9 as "2.5000e+09". Up to the
            // limit of 9.9e8 a number has at most nine digits before the point, as many as the
            // column's pattern of zeros.
            return Format(restraint.value > kLargestInFixedNotation ? "%.4e" : "%.1f", restraint.value);
    }
    return {};
}

void WriteSupports(ZTableArea& table, const ZPLR_Auflagers& supports) {
    for (int row = 1; const Auflager& node : supports.nodes) {
        table.InputCell(row, 1, Format("%d", row));
        for (auto condition : {Auflager::kX, Auflager::kY, Auflager::kRotX, Auflager::kRotY}) {
            table.InputCell(row, ColumnOf(condition), RestraintText(node.restraints[condition]));
        }
        ++row;
    }
}

// A negative value is the kernel's mark of a rigid support.
std::string EndRestraintText(float kernelValue) {
    // The negative mark has to be tested first, since it would otherwise pass as smaller than the
    // softest spring and be printed as free. So -1 and 1000000 give rigid, 0.004 gives free and
    // 250 gives "250.0".
    if (kernelValue < 0 || kernelValue > kStiffestEndRestraint) return LoadText(text::Rigid);
    return kernelValue < kSoftestEndRestraint ? LoadText(text::Free) : Format("%.1f", kernelValue);
}

// Fills four cells for one bending plane: translation and rotation, each at head and foot. The
// caller names the two columns that belong to the plane.
void WriteTableCells(const ZPLR_ModelLagerung& ends, ZTableArea& table, int translationColumn, int rotationColumn) {
    const EndSprings springs = ends.GetKernelConditions();
    table.InputCell(kHeadRow, translationColumn, EndRestraintText(springs.headTranslation));
    table.InputCell(kHeadRow, rotationColumn, EndRestraintText(springs.headRotation));
    table.InputCell(kFootRow, translationColumn, EndRestraintText(springs.footTranslation));
    table.InputCell(kFootRow, rotationColumn, EndRestraintText(springs.footRotation));
}

void WriteHeights(const Composition& section, const ZPLR_ModelGeometrie& column) {
    ZTableArea& table = section.NewTable();
    AddColumns(table,
               {{1.2, "00", Centre}, {10.0, "00000", Centre | Decimal}, {section.Width() - 11.8, "00000", Centre}});
    table.SetTableDifference(0.1, 0.1, 0.1, 0.1);
    // All the content sits in the head rows; the table gets no rows below them.
    WriteHead(table, {{1, {1, 2}, text::ColumnHeight, Left},
                      {1, 3, Format(text::LengthFormat, column.columnLength), Left},
                      {2, {1, 2}, text::StructureHeight, Left},
                      {2, 3, Format(text::LengthFormat, column.structureHeight), Left},
                      {3, {1, 2}, text::VerticalMemberCount, Left},
                      {3, 3, Format("%.0f", std::trunc(column.verticalMembers)), Left}});
}

void WriteEndConditions(ZTableArea& table, const ZPLR_ModelGeometrie& column) {
    WriteRow(table, kHeadRow, {text::RestraintAtHead});
    WriteRow(table, kFootRow, {text::RestraintAtFoot});
    // Bending in the XZ plane moves the ends along x and turns them about y, so it fills the
    // columns X and rotation Y. The YZ plane fills the other two.
    WriteTableCells(*column.endsXZ, table, ColumnOf(Auflager::kX), ColumnOf(Auflager::kRotY));
    WriteTableCells(*column.endsYZ, table, ColumnOf(Auflager::kY), ColumnOf(Auflager::kRotX));
}

}  // namespace

void ComposeSegmentTable(const Composition& section) {
    const ZPLRDoc& document = section.Document();
    const ZPLR_Geometrie* geometry = document.GetGeometrie();
    if (!document.IsStepDone(InputStep::System) || !geometry || geometry->segments.empty()) return;

    ZTableArea& table = section.NewTable();
    AddColumns(table, {{1.5, "00", Centre}, {1.0, "00", Centre}});
    // The three wide columns share the rest: 2.5 for the numbers, 6.0 for the last three columns
    // and 1.6 for the side spacing of eight columns make 10.1.
    AddColumns(table, 3, {(section.Width() - 10.1) / 3, "000", Right});
    AddColumns(table, 3, {2.0, "000", Centre});
    SetSideSpacing(table, 0.1);
    WriteHead(table, {{{1, 3}, 1, text::HeadSegmentNumber, Centre | Middle},
                      {{1, 3}, 2, text::HeadSectionNumber, Centre | Middle},
                      {{1, 3}, 3, text::HeadXInM, Right | Middle},
                      {{1, 3}, 4, text::HeadYInM, Right | Middle},
                      {{1, 3}, 5, text::HeadLength, Right | Middle},
                      {{1, 3}, 6, text::HeadDivisions, Centre | Middle},
                      {1, {7, 8}, text::HeadSegmentReinforcement},
                      {{2, 3}, 7, text::HeadStepped},
                      {{2, 3}, 8, text::HeadSameAsAbove}});
    for (int row = 1; const Stab& segment : geometry->segments) {
        const ZPLRQuerschnitt* crossSection = segment.FindSection(document.GetCrossSections());
        // A segment whose section is not found among the cross sections shows "-" instead of a
        // number. The row number serves as the segment number.
        WriteRow(table, row,
                 {Format("%d", row), crossSection ? Format("%d", crossSection->GetNummer()) : "-",
                  Format("%.3f", segment.startX), Format("%.3f", segment.startY), Format("%.3f", segment.length),
                  Format("%d", segment.divisions), YesOrNo(segment.stepped), YesOrNo(segment.sameAsAbove)});
        ++row;
    }
}

void ComposeSupportTables(const Composition& section) {
    const ZPLRDoc& document = section.Document();
    const bool hasSystem = document.IsStepDone(InputStep::System);
    if (const ZPLR_ModelGeometrie* column = document.GetModelGeometrie()) {
        WriteHeights(section, *column);
        // The heights of a model column are printed even before the system step is done; the
        // restraints wait for it. A general system also needs the supports step and at least one
        // support.
        if (hasSystem) WriteEndConditions(NewRestraintTable(section), *column);
    } else if (hasSystem && document.IsStepDone(InputStep::Supports) && document.GetAuflagers()->GetSize() > 0) {
        WriteSupports(NewRestraintTable(section), *document.GetAuflagers());
    }
}

}  // namespace colapp
