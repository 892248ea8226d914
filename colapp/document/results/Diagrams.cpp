/*
 * Adds the diagram of one result quantity to a section as a single drawing. The general results
 * are tried first and the model column's after them, and whichever is found supplies the segments
 * and the values for one ResultSymbol.
 */
#include "colapp/document/results/ResultCells.h"
#include "colapp/document/results/ResultSections.h"

namespace colapp {
namespace {

// Asked for the model column alone: deflections can be drawn there just when the buckling check
// was made.
bool HasDiagram(const ZPLR_ModelErgebnisse& results, ResultQuantity quantity) {
    using enum ResultQuantity;
    switch (quantity) {
        case N:
        case Mx:
        case My: return true;
        case Wx:
        case Wy:
        case Wvx:
        case Wvy: return results.bucklingCheck;
        default: return false;
    }
}

}  // namespace

void ComposeDiagramOf(ResultQuantity quantity, const Composition& section) {
    const ZPLRDoc& document = section.Document();
    std::vector<DiagramSegment> segments;
    DiagramResults results;
    if (const ZPLR_Ergebnisse* general = GeneralResults(document)) {
        results = general;
        for (const Stab& segment : document.GetGeometrie()->segments) {
            segments.push_back({segment.length, segment.divisions});
        }
    } else if (const ZPLR_ModelErgebnisse* model = ModelResults(document); model && HasDiagram(*model, quantity)) {
        results = model;
        // The whole column is one segment, and its points enclose one division fewer: 11 points
        // give 10.
        segments.push_back({document.GetModelGeometrie()->columnLength, model->GetPointCount() - 1});
    }
    // Without segments there is nothing to draw, and leaving here keeps an empty drawing out of
    // the section.
    if (segments.empty()) return;

    section.NewDrawing().Input(
        kDrawingElement, std::make_unique<ResultSymbol>(quantity, std::move(segments), results, section.Scales().length,
                                                        section.Scales().value));
}

}  // namespace colapp
