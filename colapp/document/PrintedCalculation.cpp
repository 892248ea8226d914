/*
 * Keeps the section definitions of the printout in step with the document. BuildSections creates
 * them in the order of their numbers, and everything after that addresses them by number through
 * Section, which throws if they do not exist. The Follow functions then adjust scales, and the
 * Show functions visibility, from what the document holds at that moment. For a model column most
 * visibility rules return at once, so the hidden sections set by AdaptToModelColumn stay hidden.
 * The readers check number and class of the sections after loading, since the rest relies on that
 * order.
 */
#include "colapp/document/PrintedCalculation.h"

#include <cmath>
#include <stdexcept>

#include "appframe/page/StandardSections.h"
#include "colapp/document/ScaleChoice.h"
#include "colapp/document/SectionTable.h"
#include "colapp/model/StoredVersion.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using namespace section;

namespace {

// As a double this would be a slightly different number, because 0.0005 has no exact binary form.
// The test for equality in CreepCountsInOnePlane depends on that.
constexpr float kLeastCreep = 0.0005f;

constexpr int kFirstMajorWithReinforcementDiagram = 11;
constexpr int kFirstMajorWithViewData = 14;

// In a single plane the limit itself still counts.
bool CreepCountsInOnePlane(const ZPLR_BerechnungsOption& options) {
    // A user's value of exactly kLeastCreep counts here but not in CreepCounts, which asks for
    // more than the limit. The sign does not matter in either.
    return CreepCounts(options) || std::abs(options.creepValue) == kLeastCreep;
}

}  // namespace

bool CreepCounts(const ZPLR_BerechnungsOption& options) {
    // A coefficient that the user did not enter counts whatever creepValue holds; the limit
    // applies to ByUser alone.
    return options.creepMode != CreepMode::ByUser || std::abs(options.creepValue) > kLeastCreep;
}

PrintedCalculation::PrintedCalculation(ZPLRDoc& document, const TextMeasurer& measurer)
    : ZViewBase(document, measurer), column_(document) {
    SetProgramName(LoadText(text::ProgramTitle) + " " + LoadText(text::ProgramVersion));
}

void PrintedCalculation::BuildSections() {
    DeleteSectionDefinitions();
    // Inserted in ascending order, so that a definition's position is its section number, as
    // RequireAllSections expects.
    for (int number = 0; number < kCount; ++number) InsSectionDefinition(CreateSectionDefinition(number));
    if (column_.IsModelColumn()) AdaptToModelColumn();
}

void PrintedCalculation::AdaptToModelColumn() {
    constexpr std::pair<int, TextId> kTitles[] = {
        {kSupportsText, text::TitleModelSystemText},
        {kForcesI, text::TitleModelForces},
        {kDeflectionsI, text::TitleEccentricitiesText},
        {kWx, text::TitleEoxDiagram},
        {kWy, text::TitleEoyDiagram},
        {kWvx, text::TitleE2xDiagram},
        {kWvy, text::TitleE2yDiagram},
        {kDesignI, text::TitleCharacteristicValues},
        {kDesignII, text::TitleModelDesign},
    };
    for (const auto& [number, title] : kTitles) Section(number).SetTitle(title);
    for (int number : {kGeometryText, kGeometryDrawing, kForcesII, kQx, kQy, kDeflectionsII, kCreepDeflections, kWkx,
                       kWky, kReinforcement}) {
        // These have no counterpart in the model-column method. ShowSectionsForPlanes,
        // ShowCreepSections and ShowCrossSectionSections would show some of them again if they did
        // not return early for a model column.
        Section(number).SetState(kSectionHidden);
    }
    for (int number : {kForcesI, kN, kMx, kMy, kDeflectionsI, kWx, kWy, kWvx, kWvy}) {
        // Clears this one bit and leaves the rest of the state as the definition was created.
        Section(number).SetStateBits(kSectionUpdated, false);
    }
}

void PrintedCalculation::UpdateSection(int number) {
    ZSectionDefBase* definition = GetSectionDefinition(number);
    if (definition && definition->IsUpdatedByDocument()) definition->UpdateSection(*this);
}

void PrintedCalculation::FollowSystem(bool segmentCountChanged, const ZPLR_Geometrie* former) {
    if (const auto scale = ChooseCrossSectionScale(column_)) Section(kCrossSectionsDrawing).SetScales({*scale});
    const ZPLR_Geometrie* geometry = column_.GetGeometrie();
    if (geometry && geometry->GetCount() > 0) {
        const double scale = ChooseColumnScale(*geometry);
        // The program's choice is recognised by recomputing it for the former system. With one
        // segment growing from 3.3 m to 4.2 m, the former choice is 3.3 / 0.03 = 110, rounded up
        // to 125, and the new one 140, rounded up to 250. A current scale of 125 therefore becomes
        // 250, while one of 100 is the user's and stays.
        const bool programsChoice = former && former->GetCount() > 0 && GetColumnScale() == ChooseColumnScale(*former);
        // Only a changed choice is set, which leaves a scale that the user gave a single drawing.
        if (segmentCountChanged || (programsChoice && scale != GetColumnScale())) SetColumnScale(scale);
    }
    ShowCrossSectionSections();
}

void PrintedCalculation::FollowCalculation() {
    // Without results there are no groups, and all scales stay as they are.
    for (const DiagramGroup& group : GroupDiagrams(column_)) {
        const double valueScale = ChooseResultScale(group.largestMagnitude);
        // The sections of a group get the same value scale; each keeps its own length scale.
        for (int number : group.sections) Section(number).SetScales({Section(number).GetScales().length, valueScale});
    }
    if (const ZPLR_ModelErgebnisse* results = column_.GetModelErgebnisse()) {
        ShowModelResultSections(!results->bucklingCheck);
    }
}

void PrintedCalculation::ShowSectionsForPlane() {
    switch (column_.GetBerechnungsOption().plane) {
        case BendingPlane::XZ: return ShowSectionsForPlaneX();
        case BendingPlane::YZ: return ShowSectionsForPlaneY();
        case BendingPlane::Skew: return ShowSectionsForSkewBending();
    }
}

void PrintedCalculation::ShowSectionsForPlaneX() {
    ShowSectionsForPlanes(true, false, CreepCountsInOnePlane(column_.GetBerechnungsOption()));
}

void PrintedCalculation::ShowSectionsForPlaneY() {
    ShowSectionsForPlanes(false, true, CreepCountsInOnePlane(column_.GetBerechnungsOption()));
}

void PrintedCalculation::ShowSectionsForSkewBending() {
    ShowSectionsForPlanes(true, true, CreepCounts(column_.GetBerechnungsOption()));
}

// Bending in the xz plane goes with the moment My, bending in the yz plane with Mx. The kWkx and
// kWky diagrams need both their plane and creep. kCreepDeflections is left to ShowCreepSections,
// as it does not depend on the plane.
void PrintedCalculation::ShowSectionsForPlanes(bool xz, bool yz, bool creep) {
    if (column_.IsModelColumn()) return;
    SetShown({kMy, kQx, kWx, kWvx}, xz);
    SetShown({kMx, kQy, kWy, kWvy}, yz);
    SetShown({kWkx}, xz && creep);
    SetShown({kWky}, yz && creep);
}

void PrintedCalculation::ShowCreepSections() {
    if (column_.IsModelColumn()) return;
    const ZPLR_BerechnungsOption& options = column_.GetBerechnungsOption();
    const bool creep = CreepCounts(options);
    SetShown({kCreepDeflections}, creep);
    // Excluding the other plane covers skew bending too, where both diagrams are shown.
    SetShown({kWkx}, creep && options.plane != BendingPlane::YZ);
    SetShown({kWky}, creep && options.plane != BendingPlane::XZ);
}

void PrintedCalculation::ShowCrossSectionSections() {
    if (column_.IsModelColumn()) return;
    const SCrossSections& sections = column_.GetCrossSections();
    const int givenByValues = sections.CountAllgemeinInUse();
    // The drawing goes only when every section in use is given by its values: with 1 of 3 it
    // stays, with 2 of 2 it is hidden. The design sections go as soon as there is one such
    // section.
    SetShown({kCrossSectionsDrawing}, givenByValues == 0 || givenByValues < sections.CountInUse());
    SetShown({kDesignI, kDesignII, kReinforcement}, givenByValues == 0);
}

// The flag is inverted: true hides. There is no test for the method here, so calling this in the
// general method would change that method's deflection and design sections.
void PrintedCalculation::ShowModelResultSections(bool hide) {
    SetShown({kDeflectionsI, kWx, kWy, kWvx, kWvy, kDesignI}, !hide);
}

void PrintedCalculation::SetShown(std::initializer_list<int> numbers, bool shown) {
    for (int number : numbers) shown ? ShowSection(number) : HideSection(number);
}

double PrintedCalculation::GetColumnScale() const {
    const ZSectionDefBase* elevation = GetSectionDefinition(kGeometryDrawing);
    // The elevation stands for all drawings. One whose scale the user changed singly is not
    // noticed here.
    return elevation ? elevation->GetScales().length : kDefaultScale;
}

void PrintedCalculation::SetColumnScale(double scale) {
    for (int number = 0; number < kCount; ++number) {
        // The value scale is passed back unchanged, since SetScales takes both together.
        if (number != kCrossSectionsDrawing) Section(number).SetScales({scale, Section(number).GetScales().value});
    }
}

void PrintedCalculation::RegisterClasses(ClassRegistry& classes) {
    RegisterPageClasses(classes);
    RegisterSectionDefinitionClasses(classes);
}

void PrintedCalculation::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    ZViewBase::Serialize(archive);
}

void PrintedCalculation::Serialize(ArchiveReader& archive) {
    // Read only to move past the version that the writer puts before the view's data.
    archive.ReadVersion();
    ZViewBase::Serialize(archive);
    RequireAllSections(archive);
}

// Reads the layout in which states and scales follow as separate blocks. BuildSections asks the
// document for its method, so the document must already know it when this is called.
void PrintedCalculation::ReadOldSectionSettings(int major, ArchiveReader& archive) {
    DeleteSectionDefinitions();
    if (major >= kFirstMajorWithViewData) ZViewBase::Serialize(archive);
    // Covers files too old for view data as well as view data that brought no definitions.
    if (GetSectionDefinitionCount() == 0) BuildSections();
    // Must come before the loops: the kind of each section decides how many numbers are read for
    // it, so a misplaced section would shift everything read after it.
    RequireAllSections(archive);

    // Older files have settings only for the numbers below kReinforcement; from there on the
    // definitions keep what they already have.
    const int storedCount = major >= kFirstMajorWithReinforcementDiagram ? kCount : kReinforcement;
    for (int number = 0; number < storedCount; ++number) Section(number).SetState(archive.ReadUInt32());
    for (int number = 0; number < storedCount; ++number) {
        ZSectionDefBase& definition = Section(number);
        SectionScales scales;
        // A text has no stored scale, a drawing has its length scale, and a result diagram has the
        // length scale followed by the value scale.
        if (definition.GetKind() != SectionKind::Text) scales.length = archive.ReadDouble();
        if (definition.GetKind() == SectionKind::Result) scales.value = archive.ReadDouble();
        archive.Require(definition.SetScales(scales), "Der Maßstab eines Abschnitts ist ungültig.");
    }
}

void PrintedCalculation::RequireAllSections(ArchiveReader& archive) const {
    // Checked first, so that Section below finds a definition for every number and a damaged file
    // is reported as such, not as a logic error.
    archive.Require(GetSectionDefinitionCount() == kCount, "Die Anzahl der Abschnitte ist falsch.");
    for (int number = 0; number < kCount; ++number) {
        // A freshly created definition serves as the pattern for the class that belongs at each
        // number.
        archive.Require(Section(number).ClassName() == CreateSectionDefinition(number)->ClassName(),
                        "Ein Abschnitt steht an der falschen Stelle.");
    }
}

ZSectionDefBase& PrintedCalculation::Section(int number) const {
    ZSectionDefBase* definition = GetSectionDefinition(number);
    if (!definition) throw std::logic_error("the sections have not been built");
    return *definition;
}

}  // namespace colapp
