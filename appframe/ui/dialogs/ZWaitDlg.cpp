#include "appframe/ui/dialogs/ZWaitDlg.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace appframe {
namespace {

// A window manager puts a window on the screen a moment after it is shown; until then nothing can be painted.
void AwaitExposure(const QWindow& window) {
    const QDeadlineTimer patience(std::chrono::milliseconds(100));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!window.isExposed() && !patience.hasExpired()) {
        QThread::msleep(1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace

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
    AwaitExposure(*windowHandle());
    repaint();
}

}  // namespace appframe
