/*
 * Shows the steps of a position as buttons with a status icon, and runs a step's command through
 * the frame when its button is clicked. The frame calls UpdateAssDlg from UpdateCommands, which
 * reads the status of each step afresh and sets icon, tooltip and enabling; no status is kept
 * here. Steps and buttons share one index, so buttons_ must stay in the order of steps_.
 */
#include "appframe/ui/frame/ZAssistDlg.h"

#include <QBoxLayout>
#include <QScrollArea>

#include "appframe/ui/frame/Icons.h"
#include "appframe/ui/frame/ZMDIFrameWnd.h"

namespace appframe {
namespace {

constexpr int kWidthInCharacters = 42;

QIcon StatusIcon(StepStatus status, std::size_t step) {
    using namespace icon;
    constexpr QPointF kCentre(12, 12);
    switch (status) {
        case StepStatus::Done:
            return Make({Disc(kCentre, 11, kGreen, kNone), Line({{7, 12.5}, {10.5, 16}, {17, 8.5}}, kPaper, 2.4)});
        case StepStatus::DoneWithFindings:
            return Make({Disc(kCentre, 11, kYellow, kNone), Line({{12, 5.5}, {12, 13.5}}, kInk, 2.6),
                         Disc({12, 17.5}, 1.6, kInk, kNone)});
        case StepStatus::NotApplicable:
            return Make({Disc(kCentre, 11, kGrey, kNone), Line({{7, 12}, {17, 12}}, kInk, 2)});
        case StepStatus::Open: break;
    }
    // Open steps show their number, counted from 1: step 0 gets a "1", in line with the button's
    // name "step1".
    return Make({Disc(kCentre, 10.5, kPaper, kBlue), Lettering(QString::number(step + 1), kCentre, 10, kBlue)});
}

QString StatusName(StepStatus status) {
    switch (status) {
        case StepStatus::Done: return "Erledigt";
        case StepStatus::DoneWithFindings: return "Berechnet, mit Hinweisen zu den Ergebnissen";
        case StepStatus::NotApplicable: return "Entfällt für diese Position";
        case StepStatus::Open: break;
    }
    return "Offen";
}

}  // namespace

ZAssistDlg::ZAssistDlg(ZMDIFrameWnd& frame, std::span<const AssistStep> steps)
    : QDockWidget("Eingabeassistent", &frame), frame_(frame), steps_(steps.begin(), steps.end()) {
    setObjectName("assistant");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    for (const AssistStep& step : steps_) {
        auto* button = new QCommandLinkButton(Wording(step.label), Wording(step.description));
        // The size is read before the button is added, so the first one is "step1".
        button->setObjectName(QString("step%1").arg(buttons_.size() + 1));
        button->setIconSize({24, 24});
        button->setWhatsThis(button->description());
        // The command is captured by value, and Execute checks again whether it is enabled.
        connect(button, &QAbstractButton::clicked, this, [this, id = step.command] { frame_.Execute(id); });
        layout->addWidget(button);
        buttons_.push_back(button);
    }
    layout->addStretch(1);

    auto* scroller = new QScrollArea;
    scroller->setWidget(panel);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    // Without a minimum the scroll area could shrink below a readable width. It is measured in the
    // current font and so grows with it.
    scroller->setMinimumWidth(fontMetrics().averageCharWidth() * kWidthInCharacters);
    setWidget(scroller);
}

StepStatus ZAssistDlg::GetStatus(std::size_t step) const {
    ZStaticdocView* view = frame_.GetCurrentView();
    if (!view) return StepStatus::Open;
    // Input steps take the status stored under the same index. Only they can be NotApplicable. An
    // index past the last step throws here, but gives Open while there is no position.
    if (steps_.at(step).kind == AssistStep::Kind::Input) return view->GetPages().GetAssistData().GetStatus(step);
    const ZDocument& document = view->GetDocument();
    // The state is asked before the findings, so findings left from results that no longer hold do
    // not count: the step is simply Open.
    if (document.GetStateDocument() != DOC_STATE::Calculated) return StepStatus::Open;
    return document.HasFindings() ? StepStatus::DoneWithFindings : StepStatus::Done;
}

void ZAssistDlg::UpdateAssDlg() {
    for (std::size_t step = 0; step < steps_.size(); ++step) {
        const StepStatus status = GetStatus(step);
        QCommandLinkButton& button = *buttons_[step];
        button.setEnabled(frame_.IsEnabled(steps_[step].command));
        button.setIcon(StatusIcon(status, step));
        button.setToolTip(StatusName(status));
    }
}

}  // namespace appframe
