#include "platform/qt/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <unistd.h>

namespace qthost {

namespace {
// How long a copy that is starting waits for the running one to answer; a copy that hangs longer
// is taken for gone.
constexpr int kConnectWait_ms = 1000;
}  // namespace

QString SingleInstance::serverName(const QString& program, const std::filesystem::path& appFolder) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(appFolder, ignored);
    const QByteArray key = QCryptographicHash::hash(QByteArray::fromStdString(folder.string()),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    // Per user too: another user's copy on a shared folder keeps its own settings file open.
    return program + QLatin1Char('-') + QString::number(::getuid()) + QLatin1Char('-') + QString::fromLatin1(key);
}

SingleInstance::SingleInstance(const QString& program, const std::filesystem::path& appFolder) {
    const QString name = serverName(program, appFolder);
    // Two copies started at once decide one after the other.
    QLockFile deciding(QDir::temp().filePath(name + QStringLiteral(".lock")));
    deciding.lock();

    QLocalSocket running;
    running.connectToServer(name);
    if (running.waitForConnected(kConnectWait_ms)) {
        anotherRuns_ = true;  // the connection itself is the request
        running.disconnectFromServer();
        return;
    }
    // A copy that ended without closing its socket leaves the name behind.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* asking = server_->nextPendingConnection()) {
            asking->deleteLater();
            if (comeForward_) comeForward_();
        }
    });
    if (!server_->listen(name)) qWarning("a second copy will not find this one: %s", qPrintable(server_->errorString()));
}

SingleInstance::~SingleInstance() = default;

}  // namespace qthost
