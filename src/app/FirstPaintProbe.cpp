#include "app/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace tendrilo {

FirstPaintProbe::FirstPaintProbe(QObject* window, std::function<void()> action)
    : QObject(window)
    , m_action(std::move(action)) {}

void FirstPaintProbe::install(QObject* window, std::function<void()> action) {
    window->installEventFilter(new FirstPaintProbe(window, std::move(action)));
}

void FirstPaintProbe::install(QObject* window) {
    install(window, &QCoreApplication::quit);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued, so the paint that is under way completes first.
        QTimer::singleShot(0, watched, std::move(m_action));
        deleteLater();
    }
    return false;
}

} // namespace tendrilo
