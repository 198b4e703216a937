/*
 * Turns a termination signal into an ordinary quit: the handler writes the signal's number to one
 * end of a socket pair, and a notifier on the other end wakes the event loop.
 */
#include "app/QuitSignals.h"

#include "common/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace tendrilo {

namespace {

// A signal handler may do next to nothing: it writes a byte, and the event loop reads it.
int signalPipe[2] = {-1, -1};

void writeSignal(int number) {
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

void quitOnTerminationSignals(QObject* owner) {
    // Made before the handlers are installed, as they write to it; on failure the signals keep
    // their previous action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        qCWarning(lcTendrilo) << "no socket pair for the quit signals";
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
        char byte = 0;
        if (::read(signalPipe[1], &byte, 1) == 1)
            qCInfo(lcTendrilo) << "signal" << int(byte) << "received, quitting";
        // Quits even when the read fails; only the log line needs the byte, 15 for SIGTERM.
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

} // namespace tendrilo
