/*
 * Draws the input on paper: cross-sections, elevation, system sketch and one picture for each
 * loaded load case. The composers read the document, build a symbol and hand it to a new drawing
 * of the section, with captions and headings as drawings of their own. The steps that are still
 * open are checked before the geometry is drawn. Drawings to scale receive the section's length
 * scale, while sketches are placed at a common origin and identifier.
 */
#include "appframe/core/Format.h"
#include "appframe/page/Elements.h"
#include "colapp/document/input/AlternativeNumbers.h"
#include "colapp/document/input/InputSections.h"
#include "colapp/document/input/LoadedActions.h"
#include "colapp/graphics/ZPLR_SymbolText.h"
#include "colapp/graphics/sketches/SectionSymbols.h"
#include "colapp/graphics/sketches/ZPLR_SymbolBelastung.h"
#include "colapp/graphics/sketches/ZPLR_SymbolGeometrie.h"
#include "colapp/graphics/sketches/ZPLR_SymbolModelLagerung.h"
#include "colapp/graphics/sketches/ZPLR_SymbolSystem.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;

namespace {

constexpr ZDPOINT kSketchOrigin{-1, -1};
constexpr int kSketchIdentifier = 1;

// On paper [m].
constexpr double kCaptionIndent = 0.01;
constexpr double kCaptionLineSpacing = 0.005;

// All lines go into one element of a single drawing, so the caption stays together.
void AddCaption(const Composition& section, const std::vector<std::string>& lines) {
    const double scale = section.Scales().length;
    ZOpraElement& element = section.NewDrawing().Input(std::make_unique<ZOpraElement>(kSketchElement));
    for (int number = 1; const std::string& line : lines) {
        // Multiplying by the scale turns paper metres into drawing units, so the text keeps its
        // place on paper at any scale. At a scale of 50 the indent is 0.5 and the first two lines
        // lie at 0.25 and 0.5.
        const ZDPOINT origin{kCaptionIndent * scale, number++ * kCaptionLineSpacing * scale};
        element.InputSymbol(std::make_unique<ZPLR_SymbolText>(origin, 0, scale, line));
    }
}

void AddHeading(const Composition& section, TextId heading) {
    auto symbol = std::make_unique<ZSymbol>(kSketchOrigin, kSketchIdentifier);
    symbol->Append<ZGraphicsElementTextU>(0.0, 0.0, LoadText(heading), section.Scales().length, FontIndex::Heading,
                                          TextAlign::LeftTop, ColorIndex::Heading);
    section.NewDrawing().Input(kSketchElement, std::move(symbol));
}

// A model column counts as one segment of its full length. In the general method the lengths keep
// the order of the segments.
std::vector<double> SegmentLengths(const ZPLRDoc& document) {
    if (const ZPLR_ModelGeometrie* column = document.GetModelGeometrie()) return {column->columnLength};
    std::vector<double> lengths;
    for (const Stab& segment : document.GetGeometrie()->segments) lengths.push_back(segment.length);
    return lengths;
}

// Serves a load case and its alternatives alike; both are entries with a load group. The
// alternative number is added to the title only where there is one, so a load case without
// alternatives shows just its name.
void AddLoadPicture(const Composition& section, const ZActionBase& action, const ZLoadCaseEntry& entry,
                    std::optional<int> alternative) {
    const std::string actionTitle = LoadText(text::ActionName) + "  " + action.GetName();
    std::string caseTitle = LoadText(text::LoadCaseName) + "  " + entry.GetName();
    if (alternative) caseTitle += ",    " + LoadText(text::AlternativeLabel) + Format("%d", *alternative);
    section.NewDrawing().Input(kLoadPictureElement, std::make_unique<ZPLR_SymbolBelastung>(
                                                        kSketchOrigin, kSketchIdentifier, actionTitle, caseTitle,
                                                        entry.GetLoadGroup(), SegmentLengths(section.Document())));
}

}  // namespace

void ComposeCrossSectionDrawings(const Composition& section) {
    bool anyDrawn = false;
    for (const ZPLRQuerschnitt* crossSection : PrintedCrossSections(section.Document())) {
        // CreateSymbol can return nothing for a section; that one is skipped and does not count as
        // drawn.
        if (auto symbol = CreateSymbol(*crossSection, section.Scales().length)) {
            section.NewDrawing().Input(kDrawingElement, std::move(symbol));
            anyDrawn = true;
        }
    }
    // Without this condition the note on the unit would stand alone when no section could be
    // drawn.
    if (anyDrawn) AddCaption(section, {LoadText(text::AllInCentimetres)});
}

void ComposeElevation(const Composition& section) {
    const ZPLRDoc& document = section.Document();
    if (!document.IsStepDone(InputStep::System)) return;
    if (const ZPLR_Geometrie* geometry = document.GetGeometrie()) {
        // Returns from the whole composer, so that an elevation without segments gets no caption
        // either.
        if (geometry->segments.empty()) return;
        section.NewDrawing().Input(
            kDrawingElement,
            std::make_unique<ZPLR_SymbolGeometrie>(*geometry, document.GetCrossSections(), section.Scales().length));
    }
    AddCaption(section, {LoadText(text::AllInMetres)});
}

// Chooses the sketch by the method and draws it once at the end. The early returns come before any
// drawing is added, so an open input step leaves no lone caption behind.
void ComposeSystemSketch(const Composition& section) {
    const ZPLRDoc& document = section.Document();
    std::unique_ptr<ZSymbol> sketch;
    std::vector<std::string> caption{LoadText(text::AllInMetres)};
    if (const ZPLR_ModelGeometrie* column = document.GetModelGeometrie()) {
        if (!document.IsStepDone(InputStep::System)) return;
        sketch = std::make_unique<ZPLR_SymbolModelLagerung>(kSketchOrigin, kSketchIdentifier, *column);
        // One direction without lateral deflection is enough for the note, which then follows the
        // unit as the second caption line.
        if (!column->lateralXZ || !column->lateralYZ) caption.push_back(Format(text::NoteNoLateralDeflection, "*)"));
    } else {
        const ZPLR_Auflagers& supports = *document.GetAuflagers();
        // The general method waits for the supports step, which the model column does not have to
        // pass here, and draws nothing while there are no supports.
        if (!document.IsStepDone(InputStep::Supports) || supports.GetSize() == 0) return;
        sketch =
            std::make_unique<ZPLR_SymbolSystem>(kSketchOrigin, kSketchIdentifier, *document.GetGeometrie(), supports);
    }
    section.NewDrawing().Input(kSketchElement, std::move(sketch));
    AddCaption(section, caption);
}

void ComposeLoadPictures(const Composition& section) {
    const ZLoadManager& manager = section.Document().GetLoadManager();
    // Built from the whole manager before the loops, so the numbers do not depend on which entries
    // are loaded or on the order of the kinds printed here.
    const AlternativeNumbers alternatives(manager);
    for (ActionKind kind : kPrintedActionKinds) {
        const std::vector<const ZActionBase*> actions = LoadedActions(manager, kind);
        // Written once before the pictures of its kind, and left out for a kind without loaded
        // actions.
        if (!actions.empty()) AddHeading(section, HeadingOf(kind));
        for (const ZActionBase* action : actions) {
            for (const ZLoadCaseEntry* entry : LoadedEntries(*action)) {
                AddLoadPicture(section, *action, *entry, alternatives.Find(*entry));
            }
        }
    }
}

}  // namespace colapp
