#pragma once

#include "appframe/ui/frame/ZMDIFrameWnd.h"

namespace colapp {

// colapp's main window, with its menus and the seven steps of the assistant.
class ZPLRFrame : public appframe::ZMDIFrameWnd {
    Q_OBJECT

public:
    explicit ZPLRFrame(const std::string& programNumber);

protected:
    std::unique_ptr<appframe::ZStaticdocView> CreateView() override;
    void OnNewPositionDoc(appframe::ZStaticdocView& view) override;
    void OnOpenPositionDoc(appframe::ZStaticdocView& view) override;

private:
    void DefineCommands();
    void BuildMenus();
    void InitAssistent();
    void OnSectionLibrary();
};

}  // namespace colapp
