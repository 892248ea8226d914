/*
 * Manages the tree of actions, load cases, alternatives and loads, and gives the entries their
 * numbers. Searches, counts and deletions across the tree run over the flat list from AllEntries,
 * in which a load case directly precedes its alternatives. Writing nests counts and items in the
 * order of the tree; reading builds a separate tree, checks it and only then replaces the current
 * one. Pointers and references handed out stay valid until their object is deleted or the tree is
 * replaced.
 */
#include "appframe/loads/ZLoadManager.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace appframe {
namespace {

using ActionList = std::vector<std::unique_ptr<ZActionBase>>;

// The order is part of the contract: LoadCaseOf depends on each load case standing before its
// alternatives.
std::vector<ZLoadCaseEntry*> AllEntries(const ActionList& actions) {
    std::vector<ZLoadCaseEntry*> entries;
    for (const auto& action : actions) std::ranges::copy(action->GetEntries(), std::back_inserter(entries));
    return entries;
}

// Load is ZLoadBase with or without const, which lets both GetLoads use the same walk.
template <class Load>
std::vector<Load*> AllLoads(const ActionList& actions) {
    std::vector<Load*> loads;
    for (const ZLoadCaseEntry* entry : AllEntries(actions)) {
        for (const auto& load : entry->GetLoadGroup().GetLoadArray()) loads.push_back(load.get());
    }
    return loads;
}

// Returns null when no load case or alternative has the number.
ZLoadGroup* FindGroup(const ActionList& actions, int number) {
    for (ZLoadCaseEntry* entry : AllEntries(actions)) {
        if (entry->GetNumber() == number) return &entry->GetLoadGroup();
    }
    return nullptr;
}

// The load case that is the entry or has it as an alternative.
ZLoadCaseEntry& LoadCaseOf(const ActionList& actions, const ZLoadCaseEntry& entry) {
    // Remembers the last load case passed. With load case 1, its alternative 3 and load case 2 the
    // walk meets 1, 3, 2; a search for 3 stops while loadCase is still 1.
    ZLoadCaseEntry* loadCase = nullptr;
    for (ZLoadCaseEntry* candidate : AllEntries(actions)) {
        if (!candidate->IsAlternative()) loadCase = candidate;
        if (candidate == &entry && loadCase != nullptr) return *loadCase;
    }
    throw std::invalid_argument("the load case belongs to another load manager");
}

// Destroys the item whose address matches and returns false if the list does not hold it.
template <class Item>
bool Erase(std::vector<std::unique_ptr<Item>>& items, const Item* item) {
    return std::erase_if(items, [item](const auto& candidate) { return candidate.get() == item; }) > 0;
}

// The reader accepts exactly this version, so a change of the stored layout needs a new one.
constexpr ClassVersion kVersion{1, 0};
// No stored action, load case or alternative is shorter.
constexpr std::size_t kLeastItemSize = 7;

// Whether the entry is an alternative is not stored; its place in the file tells, and the caller
// passes it to ReadEntry.
void WriteEntry(ArchiveWriter& archive, const ZLoadCaseEntry& entry) {
    archive.WriteInt32(entry.GetNumber());
    archive.WriteString(entry.GetName());
    entry.GetLoadGroup().Serialize(archive);
}

std::unique_ptr<ZLoadCaseEntry> ReadEntry(ArchiveReader& archive, bool isAlternative) {
    // Read in a statement of its own, since the order in which function arguments are evaluated is
    // not fixed and the number stands before the name.
    const int number = archive.ReadInt32();
    auto entry = std::make_unique<ZLoadCaseEntry>(number, archive.ReadString(), isAlternative);
    entry->GetLoadGroup().Serialize(archive);
    return entry;
}

void WriteActionValues(ArchiveWriter& archive, const ZActionBase& action) {
    archive.WriteUInt16(static_cast<std::uint16_t>(action.GetKind()));
    archive.WriteString(action.GetName());
    archive.WriteUInt16(static_cast<std::uint16_t>(action.GetCategory()));
    const PsiValues& psi = action.GetPrivPsi();
    // All values are written whatever the kind, so those that do not apply at present survive
    // storing too.
    for (double value : {psi.psi0, psi.psi1, psi.psi2, action.GetFactor()}) archive.WriteDouble(value);
}

double ReadCoefficient(ArchiveReader& archive) {
    const double value = archive.ReadDouble();
    // NaN fails the comparison and is refused like a negative value. The upper bound keeps out
    // infinity and whatever exceeds the range of a float; values above 1 pass.
    archive.Require(value >= 0 && value <= std::numeric_limits<float>::max(),
                    "Ein Beiwert einer Einwirkung ist unzulässig.");
    return value;
}

std::unique_ptr<ZActionBase> ReadActionValues(ArchiveReader& archive) {
    const auto kind = static_cast<ActionKind>(archive.ReadUInt16());
    // The cast accepts every number, so the kind is checked here. Combined values such as 3 are
    // refused.
    archive.Require(kind == ActionKind::Permanent || kind == ActionKind::Variable || kind == ActionKind::Accidental ||
                        kind == ActionKind::Transfer,
                    "Die Art einer Einwirkung ist unbekannt.");
    auto action = std::make_unique<ZActionBase>(kind, archive.ReadString());

    const int category = archive.ReadUInt16();
    archive.Require(category >= 1 && category <= kOwnPsiCategory, "Die Kategorie einer Einwirkung ist unbekannt.");
    action->SetCategory(category);
    // Braces evaluate their items from left to right, so the three reads yield psi0, psi1 and psi2
    // in the order in which they were written.
    action->SetPrivPsi({ReadCoefficient(archive), ReadCoefficient(archive), ReadCoefficient(archive)});
    action->SetFactor(ReadCoefficient(archive));
    return action;
}

// insert reports false for a number already seen: 1, 2, 2 fails at the third entry. The set spans
// all actions, because GetLoadGroup looks a number up without naming an action.
bool HasDistinctNumbers(const ActionList& actions) {
    std::set<int> numbers;
    return std::ranges::all_of(AllEntries(actions), [&](const ZLoadCaseEntry* entry) {
        return entry->GetNumber() > 0 && numbers.insert(entry->GetNumber()).second;
    });
}

}  // namespace

// Copies the whole tree; the numbers stay the same, while all actions, entries and loads are new
// objects.
ZLoadManager::ZLoadManager(const ZLoadManager& other) : Storable(other) {
    for (const auto& action : other.actions_) actions_.push_back(std::make_unique<ZActionBase>(*action));
}

ZLoadManager& ZLoadManager::operator=(const ZLoadManager& other) {
    // Copies into a temporary first, so a failure while copying leaves this object unchanged. The
    // temporary must bind to a move assignment; otherwise this line would call the same operator
    // again.
    if (this != &other) *this = ZLoadManager(other);
    return *this;
}

ZActionBase& ZLoadManager::AddAction(ActionKind kind, std::string name) {
    return *actions_.emplace_back(std::make_unique<ZActionBase>(kind, std::move(name)));
}

ZLoadCaseEntry& ZLoadManager::AddLoadCase(ZActionBase& action, std::string name) {
    auto entry = std::make_unique<ZLoadCaseEntry>(NextLoadCaseNumber(), std::move(name), false);
    return *action.loadCases_.emplace_back(std::move(entry));
}

ZLoadCaseEntry& ZLoadManager::AddAlternative(ZLoadCaseEntry& loadCase, std::string name) {
    auto entry = std::make_unique<ZLoadCaseEntry>(NextLoadCaseNumber(), std::move(name), true);
    // LoadCaseOf also accepts an alternative and then returns its load case, so alternatives never
    // nest. It throws std::invalid_argument for an entry of another manager.
    return *LoadCaseOf(actions_, loadCase).alternatives_.emplace_back(std::move(entry));
}

// Finds the smallest free number: with 1, 2 and 4 taken it is 3. The number of a deleted entry is
// therefore given out again.
int ZLoadManager::NextLoadCaseNumber() const {
    std::set<int> taken;
    for (const ZLoadCaseEntry* entry : AllEntries(actions_)) taken.insert(entry->GetNumber());
    int number = 1;
    while (taken.contains(number)) ++number;
    return number;
}

// Takes the load cases and loads along; the caller's reference is dangling afterwards. An action
// of another manager is ignored.
void ZLoadManager::DeleteAction(const ZActionBase& action) { Erase(actions_, &action); }

void ZLoadManager::DeleteLoadCase(const ZLoadCaseEntry& entry) {
    if (entry.IsAlternative()) {
        // An alternative hangs in the list of its load case, not in that of the action, so its
        // owner must be found first.
        Erase(LoadCaseOf(actions_, entry).alternatives_, &entry);
        return;
    }
    for (const auto& action : actions_) {
        // Deleting a load case also destroys its alternatives. Returning at once avoids further
        // use of the entry, which no longer exists.
        if (Erase(action->loadCases_, &entry)) return;
    }
}

int ZLoadManager::DeleteLoadsIf(const std::function<bool(ZLoadBase&)>& condition) {
    int deleted = 0;
    // The condition sees the loads of alternatives as well; entries left without loads remain.
    for (ZLoadCaseEntry* entry : AllEntries(actions_)) deleted += entry->GetLoadGroup().DeleteLoadsIf(condition);
    return deleted;
}

ZLoadGroup* ZLoadManager::GetLoadGroup(int number) { return FindGroup(actions_, number); }
const ZLoadGroup* ZLoadManager::GetLoadGroup(int number) const { return FindGroup(actions_, number); }

std::vector<ZLoadBase*> ZLoadManager::GetLoads() { return AllLoads<ZLoadBase>(actions_); }
std::vector<const ZLoadBase*> ZLoadManager::GetLoads() const { return AllLoads<const ZLoadBase>(actions_); }

int ZLoadManager::GetLoadCount() const { return static_cast<int>(GetLoads().size()); }

bool ZLoadManager::CheckLoadName(std::string_view name) const {
    // True means that the name is already taken; upper and lower case count as different.
    return std::ranges::any_of(GetLoads(), [name](const ZLoadBase* load) { return load->GetNameText() == name; });
}

void ZLoadManager::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kVersion);
    archive.WriteCount(actions_.size());
    for (const auto& action : actions_) {
        WriteActionValues(archive, *action);
        archive.WriteCount(action->loadCases_.size());
        for (const auto& loadCase : action->loadCases_) {
            WriteEntry(archive, *loadCase);
            // The count is written even when it is 0, because the reader expects one after every
            // load case.
            archive.WriteCount(loadCase->alternatives_.size());
            for (const auto& alternative : loadCase->alternatives_) WriteEntry(archive, *alternative);
        }
    }
}

void ZLoadManager::Serialize(ArchiveReader& archive) {
    archive.Require(archive.ReadVersion() == kVersion, "Die Version der Lasten ist unbekannt.");
    ActionList actions(archive.ReadCount(kLeastItemSize));
    for (auto& action : actions) {
        action = ReadActionValues(archive);
        // resize creates empty pointers, which the loop below fills one by one.
        action->loadCases_.resize(archive.ReadCount(kLeastItemSize));
        for (auto& loadCase : action->loadCases_) {
            loadCase = ReadEntry(archive, false);
            loadCase->alternatives_.resize(archive.ReadCount(kLeastItemSize));
            for (auto& alternative : loadCase->alternatives_) alternative = ReadEntry(archive, true);
        }
    }
    // Can be checked only once the whole tree is read, since a number may recur in a later action.
    archive.Require(HasDistinctNumbers(actions), "Die Nummer eines Lastfalls ist unzulässig.");
    // Destroys the former tree, so pointers and references into it must not be used after reading.
    actions_ = std::move(actions);
}

// Registers the manager alone; the kinds of loads that a program derives need registering
// separately.
void RegisterLoadManagerClasses(ClassRegistry& registry) { registry.Add<ZLoadManager>(); }

}  // namespace appframe
