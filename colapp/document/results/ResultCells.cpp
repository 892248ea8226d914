/*
 * Picks the results of the method in use and formats the cells that the result tables share. The
 * two WritePoint overloads let a template write the place of a point without knowing the method.
 */
#include "colapp/document/results/ResultCells.h"

#include <cstdlib>

#include "colapp/document/Tables.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;

const ZPLR_Ergebnisse* GeneralResults(const ZPLRDoc& document) {
    const ZPLR_Ergebnisse* results = document.GetErgebnisse();
    return results && results->GetPointCount() > 0 ? results : nullptr;
}

const ZPLR_ModelErgebnisse* ModelResults(const ZPLRDoc& document) {
    const ZPLR_ModelErgebnisse* results = document.GetModelErgebnisse();
    return results && results->GetPointCount() > 0 ? results : nullptr;
}

std::string OriginText(int combination, int variant) {
    // Combination 0 stands for no run at all, whatever the variant is.
    if (combination == 0) return "-/-";
    return variant == 0 ? Format("%d/-", combination) : Format("%d/%d", combination, variant);
}

void WritePoint(ZTableArea& table, int row, const ZPLR_Ergebnisse& results, int point) {
    // The sign tells the side and the amount the number: 2 gives "2/" with the text for the top,
    // -2 gives "2/" with that for the bottom.
    const int subSegment = results.pointSubSegment[point];
    WriteRow(table, row,
             {Format("%d", results.pointSegment[point]),
              Format("%d/", std::abs(subSegment)) + LoadText(subSegment > 0 ? text::Top : text::Bottom)});
}

void WritePoint(ZTableArea& table, int row, const ZPLR_ModelErgebnisse& results, int point) {
    table.InputCell(row, 1, Format("%.2f", results.pointZ[point]));
}

}  // namespace colapp
