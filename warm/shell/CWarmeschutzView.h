#pragma once

#include "appframe/ui/frame/ZStaticdocView.h"
#include "warm/forms/CWarmeschutzDoc.h"

namespace warm {

// The window that shows and prints the forms. It owns their document.
class CWarmeschutzView : public appframe::ZStaticdocView {
public:
    explicit CWarmeschutzView(appframe::ZMDIFrameWnd& frame);

    CWarmeschutzDoc& GetDocument() { return document_; }
    FormPages& GetPages() override { return document_.GetForms(); }
    void SetToolBar(appframe::ToolBar& toolBar) override;

    // Lays out a sheet for each record anew and shows them, while the user is asked to wait.
    void RefreshForms();

private:
    CWarmeschutzDoc document_;
};

}  // namespace warm
