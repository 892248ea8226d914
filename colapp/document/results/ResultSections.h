// The composers of the sections that show the results. They are called only while the results are current, and add
// nothing for a quantity that the document's method does not have.
#pragma once

#include "colapp/document/Composition.h"
#include "colapp/graphics/diagrams/ResultSymbols.h"

namespace colapp {

void ComposeCombinations(const Composition& section);

void ComposeForcesI(const Composition& section);
void ComposeForcesII(const Composition& section);
void ComposeDeflectionsI(const Composition& section);
void ComposeDeflectionsII(const Composition& section);
void ComposeCreepDeflections(const Composition& section);

void ComposeDesignI(const Composition& section);
void ComposeDesignII(const Composition& section);

// What the results do not prove, under the heading of each kind, as the calculation message holds the findings.
void WriteFindings(const Composition& section);

// Whether the last calculation of the present input failed, so that its message says why there are no results.
bool HasFailedCalculation(const ZPLRDoc& document);
// That it failed, and why, where the results would begin.
void WriteCalculationFailure(const Composition& section);

void ComposeDiagramOf(ResultQuantity quantity, const Composition& section);
template <ResultQuantity kQuantity>
void ComposeDiagram(const Composition& section) {
    ComposeDiagramOf(kQuantity, section);
}

}  // namespace colapp
