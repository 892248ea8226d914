#include "colapp/document/SectionTable.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "appframe/page/StandardSections.h"
#include "appframe/page/ZViewBase.h"
#include "colapp/document/SectionNumbers.h"
#include "colapp/model/StoredVersion.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using namespace section;

namespace {

using enum SectionKind;

struct Entry {
    int number;
    std::string_view className;  // as it is stored
    SectionKind kind;
    std::uint32_t state;
    TextId title;
    double valueScale = 1;
};

constexpr std::array kSectionTable{
    Entry{kMaterials, "ZPLR_AbschnittBaustoffe", Text, 945, text::TitleMaterial},
    Entry{kOptions, "ZPLR_AbschnittBerechnungsoption", Text, 945, text::TitleOptions},
    Entry{kCrossSectionsText, "ZPLR_AbschnittQuerschnitteText", Text, 433, text::TitleCrossSectionText},
    Entry{kCrossSectionsDrawing, "ZPLR_AbschnittQuerschnitte", Graphics, 449, text::TitleCrossSectionDrawing},
    Entry{kGeometryText, "ZPLR_AbschnittGeometrieText", Text, 945, text::TitleGeometryText},
    Entry{kGeometryDrawing, "ZPLR_AbschnittGeometrie", Graphics, 449, text::TitleGeometryDrawing},
    Entry{kSupportsText, "ZPLR_AbschnittRandbedingungenText", Text, 945, text::TitleSupportsText},
    Entry{kSystemSketch, "ZPLR_AbschnittRandbedingungen", Graphics, 449, text::TitleSystemSketch},
    Entry{kLoadsText, "ZPLR_AbschnittBelastungenText", Text, 433, text::TitleLoadsText},
    Entry{kLoadsDrawing, "ZPLR_AbschnittBelastungen", Graphics, 449, text::TitleLoadsDrawing},
    Entry{kCombinations, "ZPLR_AbschnittKombination", Text, 385, text::TitleCombinations},
    Entry{kForcesI, "ZPLR_AbschnittSchnittGrosse_I", Text, 433, text::TitleForcesFirstOrder},
    Entry{kForcesII, "ZPLR_AbschnittSchnittGrosse_II", Text, 433, text::TitleForcesSecondOrder},
    Entry{kN, "ZPLR_AbschnittGrosse_N", Result, 321, text::TitleNDiagram, 10},
    Entry{kMx, "ZPLR_AbschnittGrosse_Mx", Result, 321, text::TitleMxDiagram, 10},
    Entry{kMy, "ZPLR_AbschnittGrosse_My", Result, 321, text::TitleMyDiagram, 10},
    Entry{kQx, "ZPLR_AbschnittGrosse_Qx", Result, 321, text::TitleQxDiagram, 10},
    Entry{kQy, "ZPLR_AbschnittGrosse_Qy", Result, 321, text::TitleQyDiagram, 10},
    Entry{kDeflectionsI, "ZPLR_AbschnittVerformungen_I", Text, 433, text::TitleDeflectionsFirstOrder},
    Entry{kDeflectionsII, "ZPLR_AbschnittVerformungen_II", Text, 433, text::TitleDeflectionsSecondOrder},
    Entry{kCreepDeflections, "ZPLR_AbschnittGrosse_Wk_TEXT", Text, 433, text::TitleWkText},
    Entry{kWx, "ZPLR_AbschnittGrosse_Wx", Result, 321, text::TitleWxDiagram, 0.01},
    Entry{kWy, "ZPLR_AbschnittGrosse_Wy", Result, 321, text::TitleWyDiagram, 0.01},
    Entry{kWvx, "ZPLR_AbschnittGrosse_Wvx", Result, 321, text::TitleWvxDiagram, 0.01},
    Entry{kWvy, "ZPLR_AbschnittGrosse_Wvy", Result, 321, text::TitleWvyDiagram, 0.01},
    Entry{kWkx, "ZPLR_AbschnittGrosse_Wkx", Result, 321, text::TitleWkxDiagram, 0.01},
    Entry{kWky, "ZPLR_AbschnittGrosse_Wky", Result, 321, text::TitleWkyDiagram, 0.01},
    Entry{kDesignI, "ZPLR_AbschnittBewehrungen", Text, 433, text::TitleDesignFirstOrder},
    Entry{kDesignII, "ZPLR_AbschnittBewehrungenII", Text, 433, text::TitleDesignSecondOrder},
    Entry{kReinforcement, "ZPLR_AbschnittGrosse_Bewehrung", Result, 321, text::TitleReinforcementDiagram, 100},
};

// The base of each kind, built from an entry.
template <SectionKind>
struct BaseOfKind;

template <>
struct BaseOfKind<Text> : ZSectionDefText {
    explicit BaseOfKind(const Entry& entry) : ZSectionDefText(entry.state, entry.number, entry.title) {}
};

template <>
struct BaseOfKind<Graphics> : ZSectionDefGraphics2D {
    explicit BaseOfKind(const Entry& entry)
        : ZSectionDefGraphics2D(kDefaultScale, entry.state, entry.number, entry.title) {}
};

template <>
struct BaseOfKind<Result> : ZSectionDefResult2D {
    explicit BaseOfKind(const Entry& entry)
        : ZSectionDefResult2D(kDefaultScale, entry.valueScale, entry.state, entry.number, entry.title) {}
};

void ComposeSection(const Entry& entry, const ZSectionDefBase& definition, ZViewBase& view) {
    view.SetSectionHeadline(entry.number, definition.GetHeadlineString());
}

// The stored class of one entry.
template <std::size_t kIndex>
class ZPLR_Abschnitt final : public BaseOfKind<kSectionTable[kIndex].kind> {
public:
    static constexpr const Entry& kEntry = kSectionTable[kIndex];
    static constexpr std::string_view kClassName = kEntry.className;

    ZPLR_Abschnitt() : BaseOfKind<kEntry.kind>(kEntry) {}

    std::string_view ClassName() const override { return kClassName; }
    ClassVersion StoredVersion() const override { return kStoredVersion; }
    void Compose(ZViewBase& view) override { ComposeSection(kEntry, *this, view); }
};

template <std::size_t... kIndices>
void Register(ClassRegistry& classes, std::index_sequence<kIndices...>) {
    classes.Add<ZPLR_Abschnitt<kIndices>...>();
}

template <std::size_t kIndex = 0>
std::unique_ptr<ZSectionDefBase> CreateFromTable(int number) {
    if constexpr (kIndex == kSectionTable.size()) {
        throw std::out_of_range("no section has this number");
    } else {
        if (kSectionTable[kIndex].number == number) return std::make_unique<ZPLR_Abschnitt<kIndex>>();
        return CreateFromTable<kIndex + 1>(number);
    }
}

}  // namespace

std::unique_ptr<ZSectionDefBase> CreateSectionDefinition(int number) {
    switch (number) {
        case kPositionText: return std::make_unique<ZSecDef_PosText>(number);
        case kInputHeading: return std::make_unique<ZSecDef_InputDataText>(number);
        case kResultsHeading: return std::make_unique<ZSecDef_OutputDataText>(number);
        default: return CreateFromTable(number);
    }
}

void RegisterSectionDefinitionClasses(ClassRegistry& classes) {
    Register(classes, std::make_index_sequence<kSectionTable.size()>());
}

}  // namespace colapp
