#pragma once

#include <QComboBox>
#include <QToolBar>
#include <initializer_list>

#include "appframe/ui/dialogs/Wording.h"
#include "appframe/ui/frame/Commands.h"

namespace appframe {

class ZMDIFrameWnd;

// The frame's one toolbar, which the active view fills.
class ToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit ToolBar(ZMDIFrameWnd& frame);

    void AddCommands(std::initializer_list<CommandId> commands);
    // The box lives until the toolbar is filled anew. It is as wide as its entries, or, given a count of characters,
    // as wide as that many whatever it holds, so that what follows it stays in place.
    QComboBox& AddBox(const QString& name, const Wording& help, int characters = 0);
    void Empty();

private:
    ZMDIFrameWnd& frame_;
};

}  // namespace appframe
