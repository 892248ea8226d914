/*
 * Connects the document of forms to its window: it gives the document Qt's text measurer, chooses
 * the tool bar's commands and refreshes the sheets.
 */
#include "warm/shell/CWarmeschutzView.h"

#include "appframe/ui/dialogs/ZWaitDlg.h"
#include "appframe/ui/frame/WaitCursor.h"
#include "appframe/ui/print/QtTextMeasurer.h"
#include "resources/heatinput/Texts.h"

using namespace appframe;

namespace warm {

CWarmeschutzView::CWarmeschutzView(ZMDIFrameWnd& frame)
    : ZStaticdocView(frame), document_(QtTextMeasurer::Instance()) {}

void CWarmeschutzView::SetToolBar(ToolBar& toolBar) {
    toolBar.AddCommands({command::FileOpen, command::Separator, command::Print, command::ContextHelp});
}

void CWarmeschutzView::RefreshForms() {
    // Both objects are named so that they last until the sheets are refreshed; as temporaries they
    // would be gone at once.
    const WaitCursor cursor;
    const ZWaitDlg waiting(text::PleaseWait);
    GetPages().RefreshSections();
}

}  // namespace warm
