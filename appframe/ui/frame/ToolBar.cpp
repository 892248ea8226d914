/*
 * Holds the buttons and boxes of the active view. RefillToolBar first calls Empty and then lets
 * the view, or the frame if there is none, add its own. Buttons use the frame's shared actions, so
 * their state follows UpdateCommands without further work here.
 */
#include "appframe/ui/frame/ToolBar.h"

#include "appframe/ui/dialogs/Fields.h"
#include "appframe/ui/frame/ZMDIFrameWnd.h"

namespace appframe {

ToolBar::ToolBar(ZMDIFrameWnd& frame) : QToolBar("Symbolleiste", &frame), frame_(frame) {
    setObjectName("toolBar");
    setMovable(false);
    setIconSize({24, 24});
}

void ToolBar::AddCommands(std::initializer_list<CommandId> commands) {
    for (const CommandId id : commands) {
        if (id == command::Separator) {
            addSeparator();
        } else {
            addAction(&frame_.GetAction(id));
        }
    }
}

QComboBox& ToolBar::AddBox(const QString& name, const Wording& help, int characters) {
    constexpr int kVisibleEntries = 20;
    auto* box = new QComboBox;
    box->setObjectName(name);
    if (characters > 0) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(characters);
    } else {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    box->setMaxVisibleItems(kVisibleEntries);
    SetHelp(*box, help);
    addWidget(box);
    return *box;
}

void ToolBar::Empty() {
    for (QAction* action : actions()) {
        // The loop runs over a copy of the list, so removing is allowed. Separators and boxes
        // belong to the toolbar and are deleted; the frame's actions are only taken off.
        removeAction(action);
        // Later, as a box may be emptying the toolbar from its own signal.
        if (action->parent() == this) action->deleteLater();
    }
}

}  // namespace appframe
