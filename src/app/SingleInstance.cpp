#include "app/SingleInstance.h"

#include "common/Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace tendrilo {

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");

// The same file however it was named: relative, through a symbolic link, or not yet made.
QString fileIdentity(const QString& path) {
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : folder + QLatin1Char('/') + file.fileName();
}

} // namespace

SingleInstance::SingleInstance(const QString& databasePath, QObject* parent)
    : QObject(parent) {
    // The runtime folder is the user's own (mode 0700), so the name needs no user in it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QByteArray key =
        QCryptographicHash::hash(fileIdentity(databasePath).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString base = folder + QStringLiteral("/tendrilo-") + QString::fromLatin1(key);
    m_socketPath = base + QStringLiteral(".socket");
    m_lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // The lock is held for the life of the window: only a dead holder makes it stale, never
    // its age.
    m_lock->setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    if (socket->readLine() == showRequest)
                        emit showRequested();
                }
            });
        }
    });
}

SingleInstance::Claim SingleInstance::claim(bool quietly) {
    if (m_lock->tryLock(0)) {
        // A socket left by a window that died is in the way of listening.
        QLocalServer::removeServer(m_socketPath);
        if (!m_server.listen(m_socketPath))
            qCWarning(lcTendrilo).noquote()
                << "a later start cannot reach this window:" << m_server.errorString();
        return Claim::First;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // An unwritable runtime folder guards nothing; the window starts all the same.
        qCWarning(lcTendrilo) << "no lock for a single window at" << m_socketPath;
        return Claim::First;
    }
    if (quietly)
        return Claim::Forwarded;
    // The window holding the lock listens a moment after taking it.
    QLocalSocket socket;
    const QDeadlineTimer deadline(5000);
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return Claim::Unreachable;
        QThread::msleep(50);
    }
    socket.write(showRequest);
    const bool sent = socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
    socket.disconnectFromServer();
    return sent ? Claim::Forwarded : Claim::Unreachable;
}

} // namespace tendrilo
