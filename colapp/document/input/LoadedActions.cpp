/*
 * Picks out of the load tree the actions and load cases that hold loads, and names the heading for
 * each kind of action. Both lists are new vectors of pointers into the tree, valid only as long as
 * its objects live.
 */
#include "colapp/document/input/LoadedActions.h"

#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;

TextId HeadingOf(ActionKind kind) {
    switch (kind) {
        case ActionKind::Permanent: return text::PermanentActionsHeading;
        case ActionKind::Variable: return text::VariableActionsHeading;
        case ActionKind::Accidental: return text::AccidentalActionsHeading;
        case ActionKind::Transfer: return text::TransferActionsHeading;
    }
    return {};
}

std::vector<const ZActionBase*> LoadedActions(const ZLoadManager& manager, ActionKind kind) {
    std::vector<const ZActionBase*> actions;
    for (const auto& action : manager.GetActions()) {
        if (action->GetKind() == kind && action->HasLoads()) actions.push_back(action.get());
    }
    return actions;
}

std::vector<const ZLoadCaseEntry*> LoadedEntries(const ZActionBase& action) {
    std::vector<const ZLoadCaseEntry*> entries = action.GetEntries();
    // Erases from the local copy; the action keeps its empty entries.
    std::erase_if(entries, [](const ZLoadCaseEntry* entry) { return entry->GetLoadGroup().IsEmpty(); });
    return entries;
}

}  // namespace colapp
