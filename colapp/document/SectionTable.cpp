/*
 * Creates the section definitions of the printed calculation from one compile-time table and
 * composes their content. Each table entry becomes a class of its own, whose base follows the
 * entry's kind. CreateSectionDefinition finds that class by section number, and
 * RegisterSectionDefinitionClasses hands the same classes to the registry. When such a section is
 * composed, ComposeSection decides from the state of the document whether it gets a headline, a
 * failure message, its own content or also the design findings. It asks the view which sections
 * are shown, since a message has to land on one that is on paper.
 */
#include "colapp/document/SectionTable.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "appframe/page/StandardSections.h"
#include "appframe/page/ZViewBase.h"
#include "colapp/document/SectionNumbers.h"
#include "colapp/document/input/InputSections.h"
#include "colapp/document/results/ResultSections.h"
#include "colapp/model/StoredVersion.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using namespace section;

namespace {

using enum SectionKind;
using enum ResultQuantity;

// The constant data from which a class is made. It has to stay usable in constant expressions,
// because the kind selects a base class at compile time.
struct Entry {
    int number;
    std::string_view className;  // as it is stored
    SectionKind kind;
    std::uint32_t state;
    TextId title;
    void (*compose)(const Composition&);
    // Read for Result entries alone; the other two bases ignore it.
    double valueScale = 1;
};

// Lookup goes by number, so the order of the entries does not matter to it. The numbers 0, 1 and
// 12 are absent because CreateSectionDefinition makes those sections from other classes. Number
// and className are both stored, so changing either breaks the link to existing documents.
constexpr std::array kSectionTable{
    Entry{kMaterials, "ZPLR_AbschnittBaustoffe", Text, 945, text::TitleMaterial, ComposeMaterials},
    Entry{kOptions, "ZPLR_AbschnittBerechnungsoption", Text, 945, text::TitleOptions, ComposeOptions},
    Entry{kCrossSectionsText, "ZPLR_AbschnittQuerschnitteText", Text, 433, text::TitleCrossSectionText,
          ComposeCrossSectionTables},
    Entry{kCrossSectionsDrawing, "ZPLR_AbschnittQuerschnitte", Graphics, 449, text::TitleCrossSectionDrawing,
          ComposeCrossSectionDrawings},
    Entry{kGeometryText, "ZPLR_AbschnittGeometrieText", Text, 945, text::TitleGeometryText, ComposeSegmentTable},
    Entry{kGeometryDrawing, "ZPLR_AbschnittGeometrie", Graphics, 449, text::TitleGeometryDrawing, ComposeElevation},
    Entry{kSupportsText, "ZPLR_AbschnittRandbedingungenText", Text, 945, text::TitleSupportsText, ComposeSupportTables},
    Entry{kSystemSketch, "ZPLR_AbschnittRandbedingungen", Graphics, 449, text::TitleSystemSketch, ComposeSystemSketch},
    Entry{kLoadsText, "ZPLR_AbschnittBelastungenText", Text, 433, text::TitleLoadsText, ComposeLoadTables},
    Entry{kLoadsDrawing, "ZPLR_AbschnittBelastungen", Graphics, 449, text::TitleLoadsDrawing, ComposeLoadPictures},
    Entry{kCombinations, "ZPLR_AbschnittKombination", Text, 385, text::TitleCombinations, ComposeCombinations},
    Entry{kForcesI, "ZPLR_AbschnittSchnittGrosse_I", Text, 433, text::TitleForcesFirstOrder, ComposeForcesI},
    Entry{kForcesII, "ZPLR_AbschnittSchnittGrosse_II", Text, 433, text::TitleForcesSecondOrder, ComposeForcesII},
    Entry{kN, "ZPLR_AbschnittGrosse_N", Result, 321, text::TitleNDiagram, ComposeDiagram<N>, 10},
    Entry{kMx, "ZPLR_AbschnittGrosse_Mx", Result, 321, text::TitleMxDiagram, ComposeDiagram<Mx>, 10},
    Entry{kMy, "ZPLR_AbschnittGrosse_My", Result, 321, text::TitleMyDiagram, ComposeDiagram<My>, 10},
    Entry{kQx, "ZPLR_AbschnittGrosse_Qx", Result, 321, text::TitleQxDiagram, ComposeDiagram<Qx>, 10},
    Entry{kQy, "ZPLR_AbschnittGrosse_Qy", Result, 321, text::TitleQyDiagram, ComposeDiagram<Qy>, 10},
    Entry{kDeflectionsI, "ZPLR_AbschnittVerformungen_I", Text, 433, text::TitleDeflectionsFirstOrder,
          ComposeDeflectionsI},
    Entry{kDeflectionsII, "ZPLR_AbschnittVerformungen_II", Text, 433, text::TitleDeflectionsSecondOrder,
          ComposeDeflectionsII},
    Entry{kCreepDeflections, "ZPLR_AbschnittGrosse_Wk_TEXT", Text, 433, text::TitleWkText, ComposeCreepDeflections},
    Entry{kWx, "ZPLR_AbschnittGrosse_Wx", Result, 321, text::TitleWxDiagram, ComposeDiagram<Wx>, 0.01},
    Entry{kWy, "ZPLR_AbschnittGrosse_Wy", Result, 321, text::TitleWyDiagram, ComposeDiagram<Wy>, 0.01},
    Entry{kWvx, "ZPLR_AbschnittGrosse_Wvx", Result, 321, text::TitleWvxDiagram, ComposeDiagram<Wvx>, 0.01},
    Entry{kWvy, "ZPLR_AbschnittGrosse_Wvy", Result, 321, text::TitleWvyDiagram, ComposeDiagram<Wvy>, 0.01},
    Entry{kWkx, "ZPLR_AbschnittGrosse_Wkx", Result, 321, text::TitleWkxDiagram, ComposeDiagram<Wkx>, 0.01},
    Entry{kWky, "ZPLR_AbschnittGrosse_Wky", Result, 321, text::TitleWkyDiagram, ComposeDiagram<Wky>, 0.01},
    Entry{kDesignI, "ZPLR_AbschnittBewehrungen", Text, 433, text::TitleDesignFirstOrder, ComposeDesignI},
    Entry{kDesignII, "ZPLR_AbschnittBewehrungenII", Text, 433, text::TitleDesignSecondOrder, ComposeDesignII},
    Entry{kReinforcement, "ZPLR_AbschnittGrosse_Bewehrung", Result, 321, text::TitleReinforcementDiagram,
          ComposeDiagram<Bewehrung>, 100},
};

// The base of each kind, built from an entry.
template <SectionKind>
struct BaseOfKind;

// The primary template is only declared, so an entry whose kind has no specialization fails to
// compile.
template <>
struct BaseOfKind<Text> : ZSectionDefText {
    explicit BaseOfKind(const Entry& entry) : ZSectionDefText(entry.state, entry.number, entry.title) {}
};

template <>
struct BaseOfKind<Graphics> : ZSectionDefGraphics2D {
    explicit BaseOfKind(const Entry& entry)
        : ZSectionDefGraphics2D(kDefaultScale, entry.state, entry.number, entry.title) {}
};

// Hands on the entry's valueScale besides the default scale: kN starts with 10, kWx with 0.01.
template <>
struct BaseOfKind<Result> : ZSectionDefResult2D {
    explicit BaseOfKind(const Entry& entry)
        : ZSectionDefResult2D(kDefaultScale, entry.valueScale, entry.state, entry.number, entry.title) {}
};

// ComposeSection leaves these diagrams out for a model column, and HoldsResults must not count
// them there, or a message could be assigned to a section that prints nothing.
bool IsDiagramOfGeneralMethod(int number) { return number == kWkx || number == kWky || number == kReinforcement; }

// Whether the section shows results of this document's method.
bool HoldsResults(const ZPLRDoc& document, int number) {
    // kFirstResult is 13, so the results heading with 12 does not count. For a model column 28
    // (kWkx) gives false and 14 (kForcesI) true; in the general method both give true.
    return number >= kFirstResult && !(document.IsModelColumn() && IsDiagramOfGeneralMethod(number));
}

// The first result section on paper; none where every one is hidden or taken out.
std::optional<int> FirstPrintedResult(const ZViewBase& view, const ZPLRDoc& document) {
    for (int number : view.GetShownSections()) {
        if (HoldsResults(document, number)) return number;
    }
    // A section number compared with this empty value gives false, so the callers need no check of
    // their own and write no message.
    return std::nullopt;
}

// The findings of a design that does not hold follow the design, where a checking engineer reads it; where the design
// is not printed, as for a section given by its values or where the user left it out, they follow the first result
// section on paper, so that no printed result goes without them.
std::optional<int> FindingsSection(const ZViewBase& view, const ZPLRDoc& document) {
    const ZSectionDefBase* design = view.GetSectionDefinition(kDesignII);
    // The view may have no such definition, so the null check has to come before Shows.
    if (design != nullptr && view.Shows(*design)) return kDesignII;
    return FirstPrintedResult(view, document);
}

// The common body of Compose for the classes of the table. The order of its steps decides what an
// omitted section or one without results still shows.
void ComposeSection(const Entry& entry, const ZSectionDefBase& definition, ZViewBase& view) {
    const auto& document = dynamic_cast<const ZPLRDoc&>(view.GetDocument());
    // Leaves before the headline is set, so that the omitted section gets neither headline nor
    // diagram.
    if (IsDiagramOfGeneralMethod(entry.number) && document.IsModelColumn()) return;

    view.SetSectionHeadline(entry.number, definition.GetHeadlineString());
    // Built before the check for results, because the failure message is written through it too.
    const Composition composition(view, document, entry.number, definition.GetScales());
    // After a failed calculation the document still holds the results of another input; the paper says why there are
    // none where they would begin.
    if (entry.number >= kFirstResult && !document.HasCurrentResults()) {
        // Just one section carries the message. If 13 is hidden and 14 comes first in the view, 14
        // writes it, while 16 keeps only its headline.
        if (HasFailedCalculation(document) && entry.number == FirstPrintedResult(view, document)) {
            WriteCalculationFailure(composition);
        }
        // Returns with or without a message, so that outdated results are not printed. Sections
        // below 13 do not enter this block and show their input even when there are no results.
        return;
    }
    entry.compose(composition);
    // Called after compose, so that the findings follow the section's own content.
    if (entry.number == FindingsSection(view, document)) WriteFindings(composition);
}

// The stored class of one entry.
template <std::size_t kIndex>
class ZPLR_Abschnitt final : public BaseOfKind<kSectionTable[kIndex].kind> {
public:
    // kIndex is the position in the table, not the section number: index 0 is kMaterials, whose
    // number is 2.
    static constexpr const Entry& kEntry = kSectionTable[kIndex];
    static constexpr std::string_view kClassName = kEntry.className;

    ZPLR_Abschnitt() : BaseOfKind<kEntry.kind>(kEntry) {}

    std::string_view ClassName() const override { return kClassName; }
    ClassVersion StoredVersion() const override { return kStoredVersion; }
    // Passes this object as the definition, so headline and scales come from it and not from the
    // table's initial values.
    void Compose(ZViewBase& view) override { ComposeSection(kEntry, *this, view); }
};

// Expands the indices 0 to 29 into a single Add call with one class for each entry, so a new entry
// is registered without a change here.
template <std::size_t... kIndices>
void Register(ClassRegistry& classes, std::index_sequence<kIndices...>) {
    classes.Add<ZPLR_Abschnitt<kIndices>...>();
}

// Walks the table by recursion, since each entry has a different type that an index known only at
// run time could not name. For number 4 it passes index 0 (number 2) and index 1 (number 3) and
// creates the class of index 2.
template <std::size_t kIndex = 0>
std::unique_ptr<ZSectionDefBase> CreateFromTable(int number) {
    // The constexpr condition ends the recursion: with a plain if, the compiler would go on
    // instantiating beyond the last entry.
    if constexpr (kIndex == kSectionTable.size()) {
        throw std::out_of_range("no section has this number");
    } else {
        if (kSectionTable[kIndex].number == number) return std::make_unique<ZPLR_Abschnitt<kIndex>>();
        return CreateFromTable<kIndex + 1>(number);
    }
}

}  // namespace

// The two headings and the position text have classes outside the table. A number that is in
// neither place, such as 33, ends in std::out_of_range.
std::unique_ptr<ZSectionDefBase> CreateSectionDefinition(int number) {
    switch (number) {
        case kPositionText: return std::make_unique<ZSecDef_PosText>(number);
        case kInputHeading: return std::make_unique<ZSecDef_InputDataText>(number);
        case kResultsHeading: return std::make_unique<ZSecDef_OutputDataText>(number);
        default: return CreateFromTable(number);
    }
}

// Covers the classes made from the table; the three ZSecDef classes created above are not among
// them.
void RegisterSectionDefinitionClasses(ClassRegistry& classes) {
    Register(classes, std::make_index_sequence<kSectionTable.size()>());
}

}  // namespace colapp
