/*
 * Ties the application framework to the main window: the application object supplies the program
 * number, creates the frame in InitInstance and owns it from then on.
 */
#pragma once

#include <memory>

#include "appframe/ui/frame/ZOpranoApp.h"
#include "warm/shell/CWarmeschutzFrame.h"

namespace warm {

class CWarmeschutzApp : public appframe::ZOpranoApp {
public:
    CWarmeschutzApp() : ZOpranoApp("warm", {"heatprint", "heatinput"}) {}

    std::string GetVeltrazZQProgramNr() const override { return "00112"; }
    // Once the program has started.
    CWarmeschutzFrame& GetFrame() { return *frame_; }

protected:
    void InitInstance(const appframe::CommandLine& commandLine) override;

private:
    // Null until InitInstance has run, so GetFrame must not be called earlier. Destroyed before
    // the base class part of the application.
    std::unique_ptr<CWarmeschutzFrame> frame_;
};

}  // namespace warm
