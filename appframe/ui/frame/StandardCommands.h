#pragma once

#include <QKeySequence>
#include <vector>

#include "appframe/ui/dialogs/Wording.h"
#include "appframe/ui/frame/Commands.h"

namespace appframe {

// How a command presents itself in menus, toolbar and status bar.
struct CommandDescription {
    CommandId id;
    Wording label;
    Wording help;
    QKeySequence shortcut = {};
};

std::vector<CommandDescription> StandardCommands();

}  // namespace appframe
