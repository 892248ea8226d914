/*
 * Numbers the load cases that have alternatives once, in the constructor, and answers later
 * queries from that map. The keys are addresses, so the entries must outlive this object and stay
 * where they are.
 */
#include "colapp/document/input/AlternativeNumbers.h"

namespace colapp {

using namespace appframe;

AlternativeNumbers::AlternativeNumbers(const ZLoadManager& manager) {
    int count = 0;
    // Two passes over the same actions put the permanent ones last: with two such load cases in
    // other actions, the first permanent one gets 3.
    for (bool permanent : {false, true}) {
        for (const auto& action : manager.GetActions()) {
            if ((action->GetKind() == ActionKind::Permanent) != permanent) continue;
            for (const auto& loadCase : action->GetLoadCases()) {
                if (loadCase->GetAlternatives().empty()) continue;
                numbers_[loadCase.get()] = ++count;
                for (const auto& alternative : loadCase->GetAlternatives()) numbers_[alternative.get()] = count;
            }
        }
    }
}

std::optional<int> AlternativeNumbers::Find(const ZLoadCaseEntry& entry) const {
    const auto found = numbers_.find(&entry);
    return found == numbers_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace colapp
