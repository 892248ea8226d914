#pragma once

#include <QCommandLinkButton>
#include <QDockWidget>
#include <span>
#include <vector>

#include "appframe/core/Texts.h"
#include "appframe/core/ZAssistDataForPosition.h"
#include "appframe/ui/frame/Commands.h"

namespace appframe {

class ZMDIFrameWnd;

struct AssistStep {
    enum class Kind {
        Input = 0,        // its status is the one stored for the position
        Calculation = 4,  // done while the document holds valid results, marked apart when they came with findings
    };

    TextId label{};
    CommandId command{};
    TextId description{};
    Kind kind = Kind::Input;
};

// The input assistant: the steps of the current position, as buttons named "step1", "step2" and so on. A step gives
// its command, and is enabled when that is.
class ZAssistDlg : public QDockWidget {
    Q_OBJECT

public:
    ZAssistDlg(ZMDIFrameWnd& frame, std::span<const AssistStep> steps);

    // Of the current position; steps count from 0.
    StepStatus GetStatus(std::size_t step) const;
    void UpdateAssDlg();

private:
    ZMDIFrameWnd& frame_;
    std::vector<AssistStep> steps_;
    std::vector<QCommandLinkButton*> buttons_;
};

}  // namespace appframe
