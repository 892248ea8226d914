#pragma once

#include <memory>

#include "appframe/ui/frame/ZOpranoApp.h"
#include "colapp/shell/ZPLRFrame.h"

namespace colapp {

// colapp starts with an empty frame, and opens the files named on its command line.
class ZPLRApp : public appframe::ZOpranoApp {
public:
    ZPLRApp() : ZOpranoApp("colapp", {"colprint", "colinput"}) {}

    std::string GetVeltrazZQProgramNr() const override { return "00182"; }
    // Once the program has been started.
    ZPLRFrame& GetMainFrame() { return *frame_; }

protected:
    void InitInstance(const appframe::CommandLine& commandLine) override;

private:
    std::unique_ptr<ZPLRFrame> frame_;
};

}  // namespace colapp
