/*
 * Prints each load combination with its number, whether it is selected, and its actions, factors
 * and load cases. ComposeCombinations expands one combination at a time and lets WriteTermRows
 * write its variants one below the other. The row counter runs through all of them, each call
 * starting where the last one ended.
 */
#include "colapp/document/Tables.h"
#include "colapp/document/results/ResultSections.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using enum CellFormat;

namespace {

enum Column { kNumber = 1, kCalculated, kAction, kFactor, kLoadCase, kVariant };

// One variant of a combination, from this row on. Returns the next free row.
int WriteTermRows(ZTableArea& table, int variant, const ExpandedCombination& combination, int row) {
    // Variants count from 0 inside and from 1 in print. A sole variant gets no number.
    if (combination.variantCount > 1) table.InputCell(row, kVariant, Format("%d", variant + 1));
    for (const ZPLR_CombinationTerm& term : combination.terms) {
        table.InputCell(row, kAction, term.action->GetName());
        table.InputCell(row, kFactor, Format("%.2f", term.factor));
        // Only load cases advance the row: action and factor share the row of the first one, and a
        // term with three load cases takes three rows.
        for (const ZLoadCaseEntry* entry : term.GetLoadCases(variant))
            table.InputCell(row++, kLoadCase, entry->GetName());
    }
    return row;
}

}  // namespace

void ComposeCombinations(const Composition& section) {
    ZTableArea& table = section.NewTable();
    // Action and load case share the rest equally: the other columns take 6.6 and the side spacing
    // of six columns 1.2, together 7.8.
    const ZTableArea::Column name{(section.Width() - 7.8) / 2, "0000.00", Centre};
    AddColumns(table,
               {{0.7, "00", Centre}, {2.3, "nein", Centre}, name, {1.6, "A00", Centre}, name, {2.0, "A00", Centre}});
    SetSideSpacing(table, 0.1);
    WriteHead(table, {{1, kNumber, text::HeadNumber},
                      {1, kCalculated, text::HeadCalculated},
                      {1, kAction, text::HeadAction},
                      {1, kFactor, text::HeadFactor},
                      {1, kLoadCase, text::HeadLoadCase},
                      {1, kVariant, text::HeadVariant}});

    const ZPLR_Combination& combinations = section.Document().GetCombination();
    const int count = combinations.GetCaseCount();
    int row = 1;
    for (int index = 0; index < count; ++index) {
        if (index > 0) table.InputCell(row++, kNumber, " ");  // a blank one between two combinations
        WriteRow(table, row, {Format("%d", index + 1), YesOrNo(combinations.IsSelected(index))});
        const ExpandedCombination combination = combinations.ExpandCase(index);
        for (int variant = 0; variant < combination.variantCount; ++variant) {
            // The first variant starts in the row that already holds the combination's number; the
            // next ones follow directly, without a blank row.
            row = WriteTermRows(table, variant, combination, row);
        }
    }
}

}  // namespace colapp
