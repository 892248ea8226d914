#pragma once

// Both views pass the assistant's commands on to the printed calculation's view.

#include "appframe/ui/frame/SecondaryViews.h"

namespace colapp {

class ZPLRView;

// One section, enlarged.
class ZPLRAnsichtView : public appframe::ZLookView {
    Q_OBJECT

public:
    explicit ZPLRAnsichtView(ZPLRView& documentView);

    void SetToolBar(appframe::ToolBar& toolBar) override;

protected:
    void SetScaleOfAllSections(double scale) override;

private:
    ZPLRView& calculation_;
};

// The system and its loads. A double-click on one of their elements opens the step that edits it.
class ZPLRMMSView : public appframe::ZMMSView {
    Q_OBJECT

public:
    explicit ZPLRMMSView(ZPLRView& documentView);

    QString GetStatusText() override;
    void SetToolBar(appframe::ToolBar& toolBar) override;

protected:
    void OnLButtonDblClk(const appframe::CursorData& hit) override;
};

}  // namespace colapp
