// first_paint FILE.stu: starts colapp on the file as a user would, and prints the time from the start of the process to
// the first painted page, which is to be below 0.5 s, and the peak memory once every page has been shown, which is to
// be below 150 MB. Needs a display, or QT_QPA_PLATFORM=offscreen.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <sstream>

#include "appframe/ui/frame/ZPageView.h"
#include "colapp/shell/ZPLRApp.h"

namespace {

// From the kernel's own record of when the process began, so that loading the libraries counts too.
double SecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    std::getline(statFile, stat);
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // from the third field, the state, on
    std::string field;
    for (int number = 3; number <= 22; ++number) fields >> field;  // the 22nd is the start in clock ticks
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    return uptime - started;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): the C library declares ru_maxrss in a union
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

// Scrolls the view through all of its pages, painting each, then ends the program.
void ShowEveryPage(appframe::ZPageView& view) {
    QScrollBar& bar = *view.verticalScrollBar();
    for (int value = 0; value < bar.maximum(); value += std::max(1, bar.pageStep())) {
        bar.setValue(value);
        view.viewport()->repaint();
    }
    bar.setValue(bar.maximum());
    view.viewport()->repaint();
    std::cout << "pages shown:        " << view.GetPageCount() << '\n';
    std::cout << "peak memory:        " << PeakMegabytes() << " MB (at most 150)\n";
    QCoreApplication::exit(0);
}

class FirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_ || event->type() != QEvent::Paint) return false;
        auto* view = qobject_cast<appframe::ZPageView*>(watched->parent());
        if (!view || watched != view->viewport() || view->GetPageCount() == 0) return false;
        done_ = true;
        // Once the paint event that is under way has been handled.
        QTimer::singleShot(0, view, [view] {
            std::cout << "first painted page: " << SecondsSinceProcessStart() << " s (at most 0.5)\n";
            ShowEveryPage(*view);
        });
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: first_paint FILE.stu\n";
        return 2;
    }
    const QApplication qt(argc, argv);
    FirstPaintWatch watch;
    qApp->installEventFilter(&watch);
    QTimer::singleShot(30000, [] {
        std::cerr << "No page was painted within 30 s\n";
        QCoreApplication::exit(1);
    });
    return colapp::ZPLRApp().Run(QApplication::arguments().mid(1));
}
