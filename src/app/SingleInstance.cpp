#include "app/SingleInstance.h"

#include "common/Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace tendrilo {

namespace {

// The request is "show\n", then "token TOKEN\n" when the start had one, up to the caller's
// end of the connection.
constexpr char showRequest[] = "show\n";
constexpr char tokenField[] = "token ";
// No desktop's token is that long: a caller that sends more is no start of this program.
constexpr qsizetype maxRequestSize = 1024;

// Tokens are printable ASCII without spaces, as window systems make them; anything else is
// not passed on to one.
bool isToken(QByteArrayView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

QByteArray requestFor(const QString& launchToken) {
    QByteArray request(showRequest);
    const QByteArray token = launchToken.toLatin1();
    if (isToken(token) && token.size() < maxRequestSize / 2)
        request += tokenField + token + '\n';
    return request;
}

// The token of a request read whole, empty for none; nothing for what is no request.
std::optional<QString> tokenOf(QByteArrayView request) {
    if (!request.startsWith(showRequest))
        return std::nullopt;
    const QByteArrayView rest = request.sliced(qstrlen(showRequest));
    if (rest.isEmpty())
        return QString();
    if (!rest.startsWith(tokenField) || !rest.endsWith('\n'))
        return std::nullopt;
    const QByteArrayView token = rest.sliced(qstrlen(tokenField)).chopped(1);
    return isToken(token) ? std::optional<QString>(QString::fromLatin1(token)) : std::nullopt;
}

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
    m_lockPath = base + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // The lock is held for the life of the window: only a dead holder makes it stale, never
    // its age.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    for (const std::unique_ptr<Caller>& caller : m_callers) {
        caller->notifier.reset();
        ::close(caller->socket);
    }
    if (m_listener < 0)
        return;
    m_notifier.reset();
    ::close(m_listener);
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

// A lock file that names no process (empty, garbage, a link to nowhere) was left by no running
// window: QLockFile only ever writes it whole. A start that is writing it right now is given a
// moment to finish before the file counts as left over.
bool SingleInstance::takeLeftOverLock() {
    const auto unreadable = [this] {
        qint64 pid = 0;
        QString host;
        QString application;
        return !m_lock->getLockInfo(&pid, &host, &application);
    };
    if (!unreadable())
        return false;
    QThread::msleep(200);
    if (!unreadable())
        return false;
    qCWarning(lcTendrilo) << "removing a lock file that names no process";
    // Unlinked, not removed through QFile, which takes a link to nowhere for no file at all.
    const int removed = ::unlink(QFile::encodeName(m_lockPath).constData());
    return (removed == 0 || errno == ENOENT) && m_lock->tryLock(0);
}

SingleInstance::Claim SingleInstance::claim(bool quietly, const QString& launchToken) {
    if (m_lock->tryLock(0) ||
        (m_lock->error() == QLockFile::LockFailedError && takeLeftOverLock())) {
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
            const QByteArray request = requestFor(launchToken);
            const bool sent = ::send(socket, request.constData(), size_t(request.size()),
                                     MSG_NOSIGNAL) == request.size();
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

// Each caller is read as its bytes come, never waiting on the window's thread: the request is
// a line or two, sent at once by a start that then ends. A caller that does not finish is
// dropped after a second, and the oldest is dropped when too many wait.
void SingleInstance::answerRequests() {
    for (;;) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0)
            return;
        if (m_callers.size() >= MaxWaitingCallers)
            drop(m_callers.front().get());
        auto caller = std::make_unique<Caller>();
        Caller* raw = caller.get();
        caller->socket = socket;
        caller->notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        connect(caller->notifier.get(), &QSocketNotifier::activated, this,
                [this, raw] { read(raw); });
        caller->patience.setSingleShot(true);
        connect(&caller->patience, &QTimer::timeout, this, [this, raw] { drop(raw); });
        caller->patience.start(CallerPatienceMs);
        m_callers.push_back(std::move(caller));
    }
}

void SingleInstance::read(Caller* caller) {
    char bytes[256];
    const ssize_t got = ::recv(caller->socket, bytes, sizeof bytes, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got > 0) {
        caller->received.append(bytes, got);
        if (caller->received.size() <= maxRequestSize)
            return;
    }
    // The caller closed its end, failed, or sent more than any request is.
    const std::optional<QString> token = got == 0 ? tokenOf(caller->received) : std::nullopt;
    drop(caller);
    if (token)
        emit showRequested(*token);
}

void SingleInstance::drop(Caller* caller) {
    const auto held = std::find_if(m_callers.begin(), m_callers.end(),
                                   [caller](const auto& each) { return each.get() == caller; });
    if (held == m_callers.end())
        return;
    // Out of the list first: the notifier goes with it, and then the socket.
    std::unique_ptr<Caller> gone = std::move(*held);
    m_callers.erase(held);
    gone->notifier.reset();
    gone->patience.stop();
    ::close(gone->socket);
    // Its own timer or notifier may be what called: the rest waits for the event loop.
    gone.release()->deleteLater();
}

} // namespace tendrilo
