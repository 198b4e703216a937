/*
 * Puts an event filter on a window and, at its first paint event, queues the action and takes the
 * filter away. The probe is the window's child, so it goes with the window if no paint ever comes.
 * The queued action is bound to the window too, and is dropped if the window is destroyed first.
 */
#include "app/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace tendrilo {

FirstPaintProbe::FirstPaintProbe(QObject* window, std::function<void()> action)
    : QObject(window)
    , m_action(std::move(action)) {}

void FirstPaintProbe::install(QObject* window, std::function<void()> action) {
    window->installEventFilter(new FirstPaintProbe(window, std::move(action)));
}

namespace {

// VmHWM of /proc/self/status: the most resident memory the process has had.
long long peakResidentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s*(\\d+)"));
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll()));
    // -1 stands for an unknown peak, whether the file did not open or has no such line.
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

void FirstPaintProbe::install(QObject* window) {
    install(window, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame %lld %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    peakResidentKib());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Removed at once, since deleteLater acts only later: another paint before then would
        // queue the action already moved away.
        watched->removeEventFilter(this);
        // Queued, so the paint that is under way completes first.
        QTimer::singleShot(0, watched, std::move(m_action));
        deleteLater();
    }
    return false;
}

} // namespace tendrilo
