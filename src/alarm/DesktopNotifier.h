#pragma once

#include <QDBusConnection>

namespace tendrilo {

// Hands a message to the desktop's notification service (org.freedesktop.Notifications on
// the session bus), which shows it above every window, with a tray or without one. Without a
// bus or a service the message is dropped quietly: the pop-up and the sound still announce it.
class DesktopNotifier {
public:
    explicit DesktopNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus());

    // Returns at once; the service's answer is not awaited.
    void notify(const QString& summary, const QString& body) const;

private:
    QDBusConnection m_bus;
};

} // namespace tendrilo
