#pragma once

#include "appframe/ui/frame/ZMDIFrameWnd.h"
#include "warm/shell/CWarmeschutzView.h"

namespace warm {

// warm's main window. File Open reads a position's report into the current document, so one document always stays open.
class CWarmeschutzFrame : public appframe::ZMDIFrameWnd {
public:
    explicit CWarmeschutzFrame(const std::string& programNumber);

    // Opens the blank forms and shows the frame, unless the arguments hold the switch "/p ".
    void StartUp(const QStringList& arguments);

    CWarmeschutzView& GetForms() const { return static_cast<CWarmeschutzView&>(*GetCurrentView()); }

protected:
    std::unique_ptr<appframe::ZStaticdocView> CreateView() override;
    void OnNewPositionDoc(appframe::ZStaticdocView& view) override;
    void OnOpenPositionDoc(appframe::ZStaticdocView& view) override;

private:
    enum class Outcome { Over, AskAgain };

    void DefineCommands();
    void AddMenus();
    void CreateFirstDocument();
    void OnFileOpen();
    Outcome OpenReport();
};

}  // namespace warm
