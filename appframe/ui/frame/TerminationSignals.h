#pragma once

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <memory>

namespace appframe {

// Linux: while this object lives, SIGINT, SIGTERM and SIGHUP end the event loop with 128 + the signal's number, so the
// program ends as when it is closed, and leaves no working folder behind. Only one may live at a time.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    static constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};

    static void Notify(int signal);

    std::array<int, 2> sockets_ = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace appframe
