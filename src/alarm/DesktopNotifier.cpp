#include "alarm/DesktopNotifier.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace tendrilo {

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus)
    : m_bus(bus) {}

void DesktopNotifier::notify(const QString& summary, const QString& body) const {
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The desktop entry ties the message to the program's menu entry and its icon.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("tendrilo")}};
    call << QStringLiteral("Tendrilo") << uint(0) << QStringLiteral("tendrilo") << summary << body
         << QStringList() << hints << -1;
    m_bus.send(call);
}

} // namespace tendrilo
