/*
 * Implements an action as the owner of its load cases, which in turn own their alternatives. It
 * chooses the combination coefficients that apply, and it flattens the two levels of entries into
 * one list on which HasLoads and the load manager build.
 */
#include "appframe/loads/ZActionBase.h"

#include <algorithm>

#include "codeparam/codeparam.h"

namespace appframe {
namespace {

constexpr ActionCategory kCategories[] = {
    {1, "Verkehrslast in Wohn- und Büroräumen"},
    {2, "Verkehrslast in Versammlungsräumen und Garagen"},
    {3, "Verkehrslast in Verkaufsräumen"},
    {4, "Windlast"},
    {5, "Schneelast"},
    {6, "Sonstige Einwirkung"},
    {kOwnPsiCategory, "Eigene Kombinationsbeiwerte"},
};

// Entry is ZLoadCaseEntry with or without const, so both GetEntries share one loop. Load cases 1
// and 2, where 1 has the alternative 3, come out as 1, 3, 2.
template <class Entry>
std::vector<Entry*> WithAlternatives(const std::vector<std::unique_ptr<ZLoadCaseEntry>>& loadCases) {
    std::vector<Entry*> entries;
    for (const auto& loadCase : loadCases) {
        entries.push_back(loadCase.get());
        for (const auto& alternative : loadCase->GetAlternatives()) entries.push_back(alternative.get());
    }
    return entries;
}

}  // namespace

std::span<const ActionCategory> ActionCategories() { return kCategories; }

PsiValues PsiOfCategory(int category) {
    PsiValues psi;
    // psi starts with 1.0 in all three members, and the call overwrites them through the pointers.
    GetKombbeiwerteQ(category, &psi.psi0, &psi.psi1, &psi.psi2);
    return psi;
}

ZActionBase::ZActionBase(ActionKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

ZActionBase::ZActionBase(const ZActionBase& other)
    : kind_(other.kind_),
      name_(other.name_),
      category_(other.category_),
      privPsi_(other.privPsi_),
      factor_(other.factor_) {
    // Each load case is copied with its loads and alternatives, so pointers into the other action
    // never lead into this one.
    for (const auto& loadCase : other.loadCases_) loadCases_.push_back(std::make_unique<ZLoadCaseEntry>(*loadCase));
}

// privPsi_ applies in category 7 only; in the others it is kept but has no effect.
PsiValues ZActionBase::GetPsi() const { return category_ == kOwnPsiCategory ? privPsi_ : PsiOfCategory(category_); }

std::vector<ZLoadCaseEntry*> ZActionBase::GetEntries() { return WithAlternatives<ZLoadCaseEntry>(loadCases_); }

std::vector<const ZLoadCaseEntry*> ZActionBase::GetEntries() const {
    return WithAlternatives<const ZLoadCaseEntry>(loadCases_);
}

bool ZActionBase::HasLoads() const {
    return std::ranges::any_of(GetEntries(), [](const auto* entry) { return !entry->GetLoadGroup().IsEmpty(); });
}

}  // namespace appframe
