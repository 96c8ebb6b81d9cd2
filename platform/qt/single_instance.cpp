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
}

void SingleInstance::acceptAsking() {
    for (;;) {
        const int asking = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (asking < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!peerIsThisUser(asking)) {
            ::close(asking);
            continue;
        }
        auto notifier = std::make_unique<QSocketNotifier>(asking, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, this, [this, asking] { readRequest(asking); });
        asking_.emplace(asking, std::move(notifier));
    }
}

void SingleInstance::readRequest(int asking) {
    char request = 0;
    const ssize_t read = ::recv(asking, &request, 1, 0);
    if (read < 0 && (errno == EAGAIN || errno == EINTR)) return;
    // Whatever came, this connection is done; its notifier is inside its own signal, so it goes later.
    if (const auto found = asking_.find(asking); found != asking_.end()) {
        found->second->setEnabled(false);
        found->second.release()->deleteLater();
        asking_.erase(found);
    }
    ::close(asking);
    if (read == 1 && request == kComeForwardRequest && comeForward_) comeForward_();
}

SingleInstance::~SingleInstance() {
    for (auto& [asking, notifier] : asking_) {
        notifier.reset();
        ::close(asking);
    }
    listeningNotifier_.reset();
    if (listening_ >= 0) ::close(listening_);
}

}  // namespace qthost
