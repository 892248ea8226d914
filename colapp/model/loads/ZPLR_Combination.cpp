// ZPLR_Combination: the selection and the stored form.
#include "colapp/model/loads/ZPLR_Combination.h"

#include <utility>

#include "colapp/model/StoredVersion.h"

using namespace appframe;

namespace colapp {
namespace {

std::vector<bool> ReadFlags(ArchiveReader& archive, std::size_t count) {
    std::vector<bool> flags;
    while (flags.size() < count) flags.push_back(archive.ReadFlag());
    return flags;
}

// The file holds the selection as an object of its own, an array of words.
struct StoredSelection : Storable {
    static constexpr std::string_view kClassName = "CWordArray";

    std::vector<bool> selected;

    std::string_view ClassName() const override { return kClassName; }

    void Serialize(ArchiveWriter& archive) const override {
        archive.WriteCount(selected.size());
        for (bool flag : selected) archive.WriteFlag(flag);
    }

    void Serialize(ArchiveReader& archive) override {
        selected = ReadFlags(archive, archive.ReadCount(sizeof(std::uint16_t)));
    }
};

// A null object means that there is no selection. An empty array is a selection of no
// combinations, and the two stay distinct.
ZPLR_Combination::Selection ReadSelection(ArchiveReader& archive) {
    const auto stored = archive.ReadObject<StoredSelection>();
    if (!stored) return std::nullopt;
    return std::move(stored->selected);
}

// The old form has the count and the flags in line, without an object around them. It cannot tell
// an empty selection from a missing one, so a count of 0 is read as none.
ZPLR_Combination::Selection ReadOldSelection(ArchiveReader& archive) {
    const std::size_t count = archive.ReadUInt16();
    if (count == 0) return std::nullopt;
    return ReadFlags(archive, count);
}

}  // namespace

// Counts combinations, not entries of cases_: a case with 3 pairs and one without pairs give 4.
int ZPLR_Combination::GetCaseCount() const {
    int count = 0;
    for (const ZPLR_CombinationCase& combinationCase : cases_) count += combinationCase.GetVariantCount();
    return count;
}

bool ZPLR_Combination::IsSelected(int combination) const {
    return selection_ && combination >= 0 && combination < std::ssize(*selection_) && (*selection_)[combination];
}

// Throws std::bad_optional_access without a selection and std::out_of_range for an index beyond
// it. A negative index becomes a huge unsigned one and throws as well.
void ZPLR_Combination::SetSelected(int combination, bool selected) { selection_.value().at(combination) = selected; }

// Can clear the generated state but never sets it, so a caller that restores a fitting selection
// does not get a cleared state back.
void ZPLR_Combination::SetSelection(Selection selection) {
    selection_ = std::move(selection);
    if (!selection_ || std::ssize(*selection_) != GetCaseCount()) generated_ = false;
}

const ZPLR_Combination::ActionList& ZPLR_Combination::GetActions(ActionKind kind) const {
    switch (kind) {
        case ActionKind::Permanent: return permanent_;
        case ActionKind::Variable: return variable_;
        case ActionKind::Accidental: return accidental_;
        case ActionKind::Transfer: break;
    }
    // Stands behind the switch so that each path returns a list.
    return transfer_;
}

void ZPLR_Combination::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    archive.WriteFlag(mode_ == CombinationRule::Exact);
    StoredSelection stored;
    if (selection_) stored.selected = *selection_;
    archive.WriteObject(selection_ ? &stored : nullptr);
    archive.WriteFlag(generated_);
}

// Reads in the order in which the writer wrote. The old actions and combinations go first, as they
// do not belong to the state being read.
void ZPLR_Combination::Serialize(ArchiveReader& archive) {
    ForgetActions();
    const ClassVersion version = archive.ReadVersion();
    mode_ = archive.ReadFlag() ? CombinationRule::Exact : CombinationRule::Simplified;
    selection_ = IsOldFormat(version) ? ReadOldSelection(archive) : ReadSelection(archive);
    // The flag is read before selection_ is tested, so the archive moves past it in either case.
    // Without a selection the combinations do not count as generated.
    generated_ = archive.ReadFlag() && selection_;
}

// StoredSelection is registered too because it lies in the file as an object with a class name of
// its own.
void RegisterCombinationClasses(ClassRegistry& registry) { registry.Add<ZPLR_Combination, StoredSelection>(); }

}  // namespace colapp
