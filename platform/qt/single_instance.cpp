#include "platform/qt/single_instance.h"

#include <QCryptographicHash>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <thread>
#include <utility>

namespace qthost {

namespace {
// How long a starting copy keeps trying when the name is held but nobody answers yet: the holder
// may be between taking the name and listening, or ending. After that this copy runs alone.
constexpr std::chrono::milliseconds kDecideWait{1000};
constexpr std::chrono::milliseconds kRetryPause{10};
constexpr int kBacklog = 8;
// What a later copy writes to the running one; a bare connection asks nothing.
constexpr char kComeForwardRequest = 'F';
// A later copy writes its request as soon as it has connected: a connection silent for this long
// asks nothing and is dropped.
constexpr std::chrono::milliseconds kRequestWait{1000};
// Connections waiting for their request at once; one more pushes the oldest out.
constexpr std::size_t kMaxAsking = 4;
// Connections taken per turn of the event loop, so that a flood of them never holds it.
constexpr int kAcceptsPerTurn = 2 * kBacklog;
// Keeps the name short whatever the program is called.
constexpr qsizetype kProgramInName = 32;

struct SocketAddress {
    sockaddr_un address{};
    socklen_t length = 0;
};

// An abstract socket: the name starts with a zero byte, takes no file and goes with its last holder.
SocketAddress abstractAddress(const QByteArray& name) {
    SocketAddress result;
    result.address.sun_family = AF_UNIX;
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(name.size()),
                                                   sizeof result.address.sun_path - 1);
    std::memcpy(result.address.sun_path + 1, name.constData(), size);
    result.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    return result;
}

class Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Anyone on the machine can take an abstract name, so a peer counts only when it is this user.
bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

enum class Request { ComeForward, NotYet, None };

// What a connection asks, read without waiting.
Request readRequestOf(int asking) {
    char request = 0;
    ssize_t read = 0;
    do read = ::recv(asking, &request, 1, 0);
    while (read < 0 && errno == EINTR);
    if (read < 0 && errno == EAGAIN) return Request::NotYet;
    return read == 1 && request == kComeForwardRequest ? Request::ComeForward : Request::None;
}

enum class Answer { Asked, OtherUser, None };

Answer askRunningCopy(const SocketAddress& name) {
    const Socket asking;
    if (asking.fd() < 0) return Answer::None;
    if (::connect(asking.fd(), reinterpret_cast<const sockaddr*>(&name.address), name.length) != 0) return Answer::None;
    if (!peerIsThisUser(asking.fd())) return Answer::OtherUser;
    const char request = kComeForwardRequest;
    return ::send(asking.fd(), &request, 1, MSG_NOSIGNAL) == 1 ? Answer::Asked : Answer::None;
}
}  // namespace

QString SingleInstance::serverName(const QString& program, const std::filesystem::path& appFolder) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(appFolder, ignored);
    const QByteArray key =
        QCryptographicHash::hash(program.toUtf8() + '\0' + QByteArray::fromStdString(folder.string()),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    // Per user too: another user's copy on a shared folder keeps its own settings file open.
    return program.left(kProgramInName) + QLatin1Char('-') + QString::number(::getuid()) + QLatin1Char('-') +
           QString::fromLatin1(key);
}

SingleInstance::SingleInstance(const QString& program, const std::filesystem::path& appFolder) {
    const SocketAddress name = abstractAddress(serverName(program, appFolder).toUtf8());
    const auto giveUp = std::chrono::steady_clock::now() + kDecideWait;
    // Taking the name decides: of two copies starting at once, one binds and the other finds it.
    for (;;) {
        Socket holder;
        if (holder.fd() >= 0 &&
            ::bind(holder.fd(), reinterpret_cast<const sockaddr*>(&name.address), name.length) == 0) {
            if (::listen(holder.fd(), kBacklog) != 0) {
                qWarning("a second copy will not find this one: %s", std::strerror(errno));
                return;
            }
            listening_ = holder.release();
            break;
        }
        if (holder.fd() < 0 || errno != EADDRINUSE) {
            qWarning("a second copy will not find this one: %s", std::strerror(errno));
            return;
        }
        switch (askRunningCopy(name)) {
        case Answer::Asked:
            anotherRuns_ = true;
            return;
        case Answer::OtherUser:
            qWarning("another user holds this program's socket; this copy runs without it");
            return;
        case Answer::None:
            break;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            qWarning("the running copy does not answer; this copy runs beside it");
            return;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    listeningNotifier_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
    QObject::connect(listeningNotifier_.get(), &QSocketNotifier::activated, this, [this] { acceptAsking(); });
    silentTimer_.setSingleShot(true);
    QObject::connect(&silentTimer_, &QTimer::timeout, this, [this] { dropSilentAsking(); });
}

void SingleInstance::acceptAsking() {
    for (int accepted = 0; accepted < kAcceptsPerTurn; ++accepted) {
        const int asking = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (asking < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (!peerIsThisUser(asking)) {
            ::close(asking);
            continue;
        }
        auto notifier = std::make_unique<QSocketNotifier>(asking, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, this, [this, asking] { readRequest(asking); });
        asking_.push_back({asking, std::move(notifier), std::chrono::steady_clock::now() + kRequestWait});
        answer(std::prev(asking_.end()), false);  // its request has mostly come already
        if (asking_.size() > kMaxAsking) answer(asking_.begin(), true);
    }
    scheduleDrop();
}

void SingleInstance::readRequest(int asking) {
    const auto at = std::find_if(asking_.begin(), asking_.end(), [asking](const Asking& a) { return a.socket == asking; });
    if (at != asking_.end()) answer(at, false);
    scheduleDrop();
}

void SingleInstance::answer(std::deque<Asking>::iterator at, bool silentToo) {
    const Request request = readRequestOf(at->socket);
    if (request == Request::NotYet && !silentToo) return;
    // It may be inside its own signal: it goes later.
    at->notifier->setEnabled(false);
    at->notifier.release()->deleteLater();
    ::close(at->socket);
    asking_.erase(at);
    if (request == Request::ComeForward && comeForward_) comeForward_();
}

void SingleInstance::dropSilentAsking() {
    const auto now = std::chrono::steady_clock::now();
    while (!asking_.empty() && asking_.front().drop_at <= now) answer(asking_.begin(), true);
    scheduleDrop();
}

void SingleInstance::scheduleDrop() {
    if (asking_.empty()) {
        silentTimer_.stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(asking_.front().drop_at -
                                                                    std::chrono::steady_clock::now());
    silentTimer_.start(std::max(wait, std::chrono::milliseconds(0)));
}

SingleInstance::~SingleInstance() {
    for (Asking& asking : asking_) {
        asking.notifier.reset();
        ::close(asking.socket);
    }
    listeningNotifier_.reset();
    if (listening_ >= 0) ::close(listening_);
}

}  // namespace qthost
