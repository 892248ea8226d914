/*
 * Turns the records of a CWarmeschutzDoc into the content of the printed document. The view holds
 * one section, which walks the records in order and hands each to the free function Compose
 * together with its own section number. A new document gets the section from InsertFormSection,
 * while a loaded one reads it from the archive and then checks it.
 */
#include "warm/forms/FormSection.h"

#include "resources/heatprint/Texts.h"
#include "warm/forms/CWarmeschutzDoc.h"
#include "warm/forms/RecordPages.h"

using namespace appframe;

namespace warm {
namespace {

constexpr ClassVersion kVersion{1, 0};
constexpr std::uint32_t kFormSectionState = 413;
constexpr int kFormSection = 0;

// Casting to a reference means that a view on any other kind of document throws std::bad_cast.
const CWarmeschutzDoc& DocumentOf(const ZViewBase& view) {
    return dynamic_cast<const CWarmeschutzDoc&>(view.GetDocument());
}

}  // namespace

CVodeFormulars::CVodeFormulars() : ZSectionDefText(kFormSectionState, kFormSection, text::PatternAPage1) {}

void CVodeFormulars::Compose(ZViewBase& view) {
    for (const CVodeRecord& record : DocumentOf(view).GetRecords()) {
        // The qualifier is needed: inside the class, the member Compose hides the free function of
        // that name.
        warm::Compose(record, view, GetSectionNumber());
    }
}

void FormPages::InsertFormSection() { InsSectionDefinition(std::make_unique<CVodeFormulars>()); }

PageHead FormPages::GetPageHead() const { return {.position = DocumentOf(*this).GetOpraPositionPath()}; }

void FormPages::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kVersion);
    ZViewBase::Serialize(archive);
}

void FormPages::Serialize(ArchiveReader& archive) {
    // Has to come first, as the writer puts the version ahead of the base class's data.
    archive.ReadVersion();
    ZViewBase::Serialize(archive);
    // Any other document would print each sheet of a report twice, or none.
    archive.Require(GetShownSections() == std::vector{kFormSection}, "Der Abschnitt der Formblätter fehlt.");
}

}  // namespace warm
