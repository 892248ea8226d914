// The part of the load tree that is printed: what holds no load is left out.
#pragma once

#include <array>
#include <vector>

#include "appframe/core/Texts.h"
#include "appframe/loads/ZLoadManager.h"

namespace colapp {

inline constexpr std::array kPrintedActionKinds{appframe::ActionKind::Permanent, appframe::ActionKind::Variable,
                                                appframe::ActionKind::Accidental, appframe::ActionKind::Transfer};

appframe::TextId HeadingOf(appframe::ActionKind kind);

std::vector<const appframe::ZActionBase*> LoadedActions(const appframe::ZLoadManager& manager,
                                                        appframe::ActionKind kind);
// Each load case followed by its alternatives.
std::vector<const appframe::ZLoadCaseEntry*> LoadedEntries(const appframe::ZActionBase& action);

}  // namespace colapp
