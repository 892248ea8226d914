#include "appframe/ui/dialogs/ZWaitDlg.h"

#include <QApplication>
#include <QScreen>

namespace appframe {

ZWaitDlg::ZWaitDlg(const Wording& text) : QLabel(text, nullptr, Qt::SplashScreen | Qt::WindowDoesNotAcceptFocus) {
    constexpr int kMargin = 24;
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setMargin(kMargin);
    adjustSize();
    const QWidget* window = QApplication::activeWindow();
    move((window ? window->frameGeometry() : screen()->availableGeometry()).center() - rect().center());
    show();
    // The work that follows does not return to the event loop, so the window is painted now.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

}  // namespace appframe
