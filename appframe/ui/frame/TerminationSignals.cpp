#include "appframe/ui/frame/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>

namespace appframe {
namespace {

constexpr int kSignalExitBase = 128;  // the shell's exit code of a program ended by a signal

// The handler may do no more than write to a descriptor.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a signal handler reaches nothing else
volatile std::sig_atomic_t writeEnd = -1;

}  // namespace

TerminationSignals::TerminationSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets_.data()) != 0) return;
    writeEnd = sockets_[0];
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char signal = 0;
        if (read(sockets_[1], &signal, 1) == 1) QCoreApplication::exit(kSignalExitBase + signal);
    });

    struct sigaction action {};
    action.sa_handler = &TerminationSignals::Notify;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < kSignals.size(); ++index)
        sigaction(kSignals[index], &action, &previous_[index]);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) return;
    for (std::size_t index = 0; index < kSignals.size(); ++index)
        sigaction(kSignals[index], &previous_[index], nullptr);
    writeEnd = -1;
    notifier_.reset();
    close(sockets_[0]);
    close(sockets_[1]);
}

void TerminationSignals::Notify(int signal) {
    const auto number = static_cast<unsigned char>(signal);
    // A handler can do nothing about a write that fails.
    if (writeEnd >= 0 && write(writeEnd, &number, 1) != 1) return;
}

}  // namespace appframe
