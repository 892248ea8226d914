#include "colapp/shell/ZPLRView.h"

#include <optional>

#include "appframe/ui/dialogs/ZWaitDlg.h"
#include "appframe/ui/frame/ScaleDialogs.h"
#include "appframe/ui/frame/WaitCursor.h"
#include "appframe/ui/frame/ZMDIFrameWnd.h"
#include "appframe/ui/print/QtTextMeasurer.h"
#include "colapp/shell/ColumnCommands.h"
#include "colapp/shell/SecondaryViews.h"
#include "colapp/shell/StateDialogs.h"
#include "resources/colinput/Shell.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;

namespace {

struct Waiting {
    WaitCursor cursor;
    ZWaitDlg window{text::PleaseWait};
};

}  // namespace

ZPLRView::ZPLRView(ZMDIFrameWnd& frame) : ZStaticdocView(frame), pages_(document_, QtTextMeasurer::Instance()) {
    document_.SetHost(this);
    HandleInputCommands();
    HandleCalculationCommands();
    OnCommand(command::ScaleSettings, {[this] { OnScaleSettings(); }});
}

void ZPLRView::SetToolBar(ToolBar& toolBar) {
    using namespace command;
    toolBar.AddCommands(
        {FileNew, FileOpen, FileSave, Separator, EditCut, EditCopy, EditPaste, Separator, ShowAssistant, Separator});
    SetToolBarComboBox(toolBar);
    toolBar.AddCommands({Separator, FirstPage, PreviousPage, NextPage, LastPage, Separator, ChooseSections, Preview,
                         Separator, Calculate, Separator, Print, ContextHelp});
}

void ZPLRView::SetUpNewPosition() {
    document_.InitNewDocument();
    SetUpNewDocument();
    RefreshAll();
}

void ZPLRView::SetUpNewDocument() {
    pages_.BuildSections();
    if (document_.IsModelColumn()) SetStepStatus(InputStep::Supports, StepStatus::NotApplicable);
}

void ZPLRView::SetStepStatus(InputStep step, StepStatus status) {
    document_.SetStepDone(step, status == StepStatus::Done);
    SetDlgDataStatus(static_cast<std::size_t>(step), status);
}

void ZPLRView::RefreshAll() {
    const Waiting waiting;
    pages_.RefreshSections();
}

void ZPLRView::Change(const std::function<void()>& change, Asking asking) {
    const WaitCursor cursor;
    std::optional<ZWaitDlg> window;
    if (asking == Asking::WindowAndCursor) window.emplace(text::PleaseWait);
    document_.SetModifiedFlag();
    change();
    pages_.RefreshSections();
}

void ZPLRView::PageSizeChanged(const PageSettings& page) {
    const Waiting waiting;
    ZStaticdocView::PageSizeChanged(page);
}

void ZPLRView::SettingsChanged(const FontTable& fonts) {
    const Waiting waiting;
    ZStaticdocView::SettingsChanged(fonts);
}

void ZPLRView::OnScaleSettings() {
    ZScaleSettings dialog(ZScaleSettings::Mode::AllSections, pages_.GetColumnScale(), this);
    if (dialog.DoModal()) Change([&] { pages_.SetColumnScale(dialog.GetScale()); });
}

std::unique_ptr<ZLookView> ZPLRView::CreateLookWnd() { return std::make_unique<ZPLRAnsichtView>(*this); }

std::unique_ptr<ZMMSView> ZPLRView::CreateMMS() { return std::make_unique<ZPLRMMSView>(*this); }

CalculationMethod ZPLRView::AskMethod() {
    SMethodDlg dialog(&GetFrame());
    dialog.DoModal();
    return dialog.GetMethod();
}

void ZPLRView::ShowMessage(const std::string& message) {
    Opra_MessageBox(message, text::ProgramTitle, MessageStyle::Warning);
}

void ZPLRView::ShowCalcMessages() {
    // The old results must not stand behind the message that there are none.
    RefreshAll();
    OnCalcMessages();
}

}  // namespace colapp
