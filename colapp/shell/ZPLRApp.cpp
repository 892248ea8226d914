#include "colapp/shell/ZPLRApp.h"

#include <QApplication>

#include "colapp/shell/ShellIcons.h"

namespace colapp {

void ZPLRApp::InitInstance(const appframe::CommandLine& commandLine) {
    QApplication::setWindowIcon(ProgramIcon());
    frame_ = std::make_unique<ZPLRFrame>(GetVeltrazZQProgramNr());
    frame_->InitialShowWindow();
    for (const std::filesystem::path& file : commandLine.files) frame_->OpenPosition(file);
}

}  // namespace colapp
