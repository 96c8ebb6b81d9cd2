#pragma once
// SingleInstance: one running copy of a program per app folder. The first copy to start holds a
// local socket named after the program, the user and its folder; a copy started later finds it,
// asks it to come forward and is told to end, whoever started it. The copies of two different
// folders do not see each other, nor do other users' copies. Needs a QCoreApplication; everything
// runs on its thread. Linux only: the socket lives in the abstract namespace, so a copy that was
// killed leaves nothing behind. A connection that has not asked within a second is dropped, and
// only a few wait at once, so idle connections never take this copy's descriptors or block it.
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace qthost {

class SingleInstance final : public QObject {
public:
    // Looks for a copy already running on `appFolder`. When there is one, it has been asked to come
    // forward once this returns, and anotherRuns() is true; otherwise this copy now holds the name.
    SingleInstance(const QString& program, const std::filesystem::path& appFolder);
    ~SingleInstance() override;

    bool anotherRuns() const { return anotherRuns_; }
    // Called on the event loop each time a copy started later asks this one to come forward.
    void setComeForward(std::function<void()> comeForward) { comeForward_ = std::move(comeForward); }

    // The local socket's name for a program on an app folder (also for tests that wait for a copy).
    static QString serverName(const QString& program, const std::filesystem::path& appFolder);

private:
    // A connection whose request has not arrived yet.
    struct Asking {
        int socket = -1;
        std::unique_ptr<QSocketNotifier> notifier;
        std::chrono::steady_clock::time_point drop_at;
    };

    void acceptAsking();
    void readRequest(int asking);
    // Reads the request of the connection at `at` and ends it, answering a request to come
    // forward; one that has not asked yet is ended only when `silentToo`.
    void answer(std::deque<Asking>::iterator at, bool silentToo);
    void dropSilentAsking();
    void scheduleDrop();

    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> listeningNotifier_;
    std::deque<Asking> asking_;  // the oldest first
    QTimer silentTimer_;
    std::function<void()> comeForward_;
    bool anotherRuns_ = false;
};

}  // namespace qthost
