/*
 * Fills the two design sections. For the general results both sections list the required
 * reinforcement at every point through WriteAreas, and the second one widens the same table by
 * strains and an angle. For the model column they hand over to WriteCharacteristicValues and
 * WriteModelDesign.
 */
#include "colapp/document/Tables.h"
#include "colapp/document/results/ModelColumnTables.h"
#include "colapp/document/results/ResultCells.h"
#include "colapp/document/results/ResultSections.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using enum CellFormat;

namespace {

// Column numbers, counted from 1. WriteAreas adds the first five and AddStrains the last three, so
// the numbers hold only when they are called in this order on the same table.
enum Column { kSegment = 1, kSubSegment, kOrigin, kGoverning, kArea, kSteelStrain, kConcreteStrain, kAngle };

// The sample of the area's column places its decimal point.
template <class Reinforcement>
void WriteAreas(ZTableArea& table, const ZPLR_Ergebnisse& results, const std::vector<Reinforcement>& reinforcement,
                const char* areaSample) {
    AddColumns(table, {{1.2, "00", Centre},
                       {2.2, "00 unten", Left},
                       {1.7, "0000.00", Centre},
                       {2.1, "000", Centre},
                       {2.4, areaSample, Decimal}});
    SetSideSpacing(table, 0.05);
    WriteHead(table, {{{1, 3}, kSegment, text::HeadSegment, Centre | Middle},
                      {{1, 3}, kSubSegment, text::HeadSubSegment, Centre | Middle},
                      {{1, 3}, kOrigin, text::HeadOrigin, Centre | Middle},
                      {1, {kGoverning, kArea}, text::HeadReinforcement},
                      {{2, 3}, kGoverning, text::HeadDesignValue},
                      {{2, 3}, kArea, text::HeadRequiredSteel}});
    // One row per point, with point 0 in row 1. The reinforcement is indexed by the point, so it
    // needs an entry for each.
    for (int point = 0; point < results.GetPointCount(); ++point) {
        // Read as ZPLR_BewehrungI for either kind of vector, since the areas need only the origin,
        // the area and whether the minimum governs.
        const ZPLR_BewehrungI& entry = reinforcement[point];
        const int row = point + 1;
        WritePoint(table, row, results, point);
        table.InputCell(row, kOrigin, OriginText(entry.combination, entry.variant));
        table.InputCell(row, kGoverning, LoadText(entry.MinimumGoverns() ? text::HeadMinimum : text::HeadRequired));
        table.InputCell(row, kArea, Format("%.2f", entry.area));
    }
}

void AddStrains(ZTableArea& table, double width, const std::vector<ZPLR_BewehrungII>& reinforcement) {
    AddColumns(table, 2, {2.6, "000.0000", Decimal});
    // The angle gets what is left. The first five columns take 9.6, the two strains 5.2 and the
    // spacing of eight columns 8 * 0.1 = 0.8, together 15.6. A change to any width in WriteAreas
    // must be carried over to this number.
    AddColumns(table, {{width - 15.6, "000.00", Decimal}});
    WriteHead(table, {{1, {kSteelStrain, kConcreteStrain}, text::HeadStrain},
                      {{2, 3}, kSteelStrain, text::HeadSteelStrain},
                      {{2, 3}, kConcreteStrain, text::HeadConcreteStrain},
                      {{1, 3}, kAngle, text::HeadAngle}});
    // Counts the rows as WriteAreas does, so that entry and point meet in the same row. The row
    // advances with the last of the three cells.
    for (int row = 1; const ZPLR_BewehrungII& entry : reinforcement) {
        table.InputCell(row, kSteelStrain, Format("%.4f", entry.epsS));
        table.InputCell(row, kConcreteStrain, Format("%.4f", entry.epsC));
        table.InputCell(row++, kAngle, Format("%.2f", entry.axisAngle));
    }
}

}  // namespace

void ComposeDesignI(const Composition& section) {
    const ZPLRDoc& document = section.Document();
    if (const ZPLR_Ergebnisse* general = GeneralResults(document)) {
        // This sample has two decimals as the printed area has; the wider table below uses a
        // shorter one.
        WriteAreas(section.NewTable(), *general, general->reinfI, "0000.00");
    } else if (const ZPLR_ModelErgebnisse* model = ModelResults(document); model && model->bucklingCheck) {
        // The model column has these values to show only when the buckling check was made.
        WriteCharacteristicValues(section, *document.GetModelGeometrie());
    }
}

void ComposeDesignII(const Composition& section) {
    if (const ZPLR_Ergebnisse* general = GeneralResults(section.Document())) {
        // Kept by reference, because both calls must work on the same table.
        ZTableArea& table = section.NewTable();
        WriteAreas(table, *general, general->reinfII, "000.0");
        AddStrains(table, section.Width(), general->reinfII);
    } else if (const ZPLR_ModelErgebnisse* model = ModelResults(section.Document())) {
        WriteModelDesign(section, *model);
    }
}

}  // namespace colapp
