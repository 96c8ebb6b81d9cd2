#pragma once
// TerminationSignals: SIGTERM and SIGHUP, with which a desktop session or a service manager ends a
// program, turned into a call on the event loop, so the program runs the same shut-down as its
// exit button instead of dying without saving. One at a time per process; the signals' former
// handling comes back when it is destroyed. Needs a QCoreApplication.
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace qthost {

class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace qthost
