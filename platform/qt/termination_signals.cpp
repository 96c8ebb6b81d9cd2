#include "platform/qt/termination_signals.h"

#include <QtGlobal>
#include <array>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace qthost {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP};

// The handler may only write to a descriptor: the event loop reads the other end.
int gWriteEnd = -1;
int gReadEnd = -1;
std::array<struct sigaction, kSignals.size()> gFormer{};

extern "C" void onTerminationSignal(int signal) {
    const char byte = static_cast<char>(signal);
    const ssize_t written = ::write(gWriteEnd, &byte, 1);
    (void)written;  // a full pipe already holds a request
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    if (gWriteEnd >= 0) throw std::logic_error("termination signals are already handled");
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        qWarning("SIGTERM and SIGHUP will end the program without its shut-down: no socket pair");
        return;
    }
    gWriteEnd = ends[0];
    gReadEnd = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(gReadEnd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        if (::read(gReadEnd, &byte, 1) == 1 && onSignal_) onSignal_();
    });

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &action, &gFormer[i]);
}

TerminationSignals::~TerminationSignals() {
    if (gWriteEnd < 0 || !notifier_) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &gFormer[i], nullptr);
    notifier_.reset();
    ::close(gWriteEnd);
    ::close(gReadEnd);
    gWriteEnd = gReadEnd = -1;
}

}  // namespace qthost
