#include "platform/qt/termination_signals.h"

#include <QtGlobal>
#include <array>
#include <cerrno>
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
    const int saved_errno = errno;
    const char byte = static_cast<char>(signal);
    // Non-blocking: a burst of signals fills the socket in a few hundred bytes, and a handler
    // blocked on it would hang the program for good. A full socket already holds a request.
    const ssize_t written = ::write(gWriteEnd, &byte, 1);
    (void)written;
    errno = saved_errno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    if (gWriteEnd >= 0) throw std::logic_error("termination signals are already handled");
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        qWarning("SIGTERM and SIGHUP will end the program without its shut-down: no socket pair");
        return;
    }
    gWriteEnd = ends[0];
    gReadEnd = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(gReadEnd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        // Signals that came together are one request.
        std::array<char, 256> bytes{};
        bool signalled = false;
        while (::read(gReadEnd, bytes.data(), bytes.size()) > 0) signalled = true;
        if (signalled && onSignal_) onSignal_();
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
