#include "app/SingleInstance.h"

#include "common/Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tendrilo {

namespace {

constexpr char showRequest[] = "show\n";
constexpr qsizetype showRequestSize = sizeof(showRequest) - 1;

// The same file however it was named: relative, through a symbolic link, or not yet made.
QString fileIdentity(const QString& path) {
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : folder + QLatin1Char('/') + file.fileName();
}

// The socket address of `path`; false when the path is too long for one.
bool socketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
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
}

SingleInstance::~SingleInstance() {
    if (m_listener < 0)
        return;
    m_notifier.reset();
    ::close(m_listener);
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

SingleInstance::Claim SingleInstance::claim(bool quietly) {
    if (m_lock->tryLock(0)) {
        if (!listen())
            qCWarning(lcTendrilo) << "a later start cannot reach this window:"
                                  << std::strerror(errno);
        return Claim::First;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // An unwritable runtime folder guards nothing; the window starts all the same.
        qCWarning(lcTendrilo) << "no lock for a single window at" << m_socketPath;
        return Claim::First;
    }
    if (quietly)
        return Claim::Forwarded;
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return Claim::Unreachable;
    // The window holding the lock listens a moment after taking it.
    const QDeadlineTimer deadline(5000);
    for (;;) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket >= 0 &&
            ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            const bool sent =
                ::send(socket, showRequest, showRequestSize, MSG_NOSIGNAL) == showRequestSize;
            ::close(socket);
            return sent ? Claim::Forwarded : Claim::Unreachable;
        }
        if (socket >= 0)
            ::close(socket);
        if (deadline.hasExpired())
            return Claim::Unreachable;
        QThread::msleep(50);
    }
}

bool SingleInstance::listen() {
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address)) {
        errno = ENAMETOOLONG;
        return false;
    }
    // A socket left by a window that died is in the way; the lock says none runs now.
    ::unlink(address.sun_path);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return false;
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0) {
        const int failure = errno;
        ::close(listener);
        errno = failure;
        return false;
    }
    m_listener = listener;
    m_notifier = std::make_unique<QSocketNotifier>(listener, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SingleInstance::answerRequests);
    return true;
}

void SingleInstance::answerRequests() {
    for (;;) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        // The request is one short line, sent at once by a start that then ends; a peer that
        // sends nothing holds the window up for a second at most.
        const timeval patience{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char request[showRequestSize];
        const bool asked =
            ::recv(client, request, sizeof request, MSG_WAITALL) == showRequestSize &&
            std::memcmp(request, showRequest, sizeof request) == 0;
        ::close(client);
        if (asked)
            emit showRequested();
    }
}

} // namespace tendrilo
