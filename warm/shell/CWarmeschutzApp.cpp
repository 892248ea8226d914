/*
 * Starts the program by setting its icon, creating the main window with the program number and
 * handing it the command line.
 */
#include "warm/shell/CWarmeschutzApp.h"

#include <QApplication>

#include "appframe/ui/frame/Icons.h"

using namespace appframe;

namespace warm {
namespace {

// A warm house.
QIcon ProgramIcon() {
    using namespace icon;
    return Make({
        Box({5, 11, 14, 10}, kYellow),
        Shape(QPolygonF({{2, 12}, {12, 3}, {22, 12}}), kRed),
        Box({10, 15, 4, 6}, kPaper),
    });
}

}  // namespace

void CWarmeschutzApp::InitInstance(const CommandLine& commandLine) {
    QApplication::setWindowIcon(ProgramIcon());
    // Held as a member, because the window must outlive this call.
    frame_ = std::make_unique<CWarmeschutzFrame>(GetVeltrazZQProgramNr());
    frame_->StartUp(commandLine.arguments);
}

}  // namespace warm
