/*
 * Sends one message to the notification service without blocking, and tracks it by the number the
 * service returns. While that number is awaited, show() and close() only note what is wanted;
 * sent() then carries out the latest wish. Each of the two clears the other's flag, so at most one
 * is pending.
 */
#include "alarm/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace tendrilo {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus) {
    if (!m_bus.isConnected())
        return;
    // The bus matches these slots by their argument types, so the signatures have to agree with
    // the signals: a number and a string here, two numbers below.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(serviceActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(serviceClosed(uint, uint)));
}

DesktopNotifier::~DesktopNotifier() {
    close();
}

void DesktopNotifier::show(const QString& summary, const QString& body, const QStringList& actions,
                           Lasting lasting) {
    m_summary = summary;
    m_body = body;
    m_actions = actions;
    m_lasting = lasting;
    m_closeWaiting = false;
    // Several updates during one wait merge into one: after A, showing B and then C sends only C,
    // under A's number.
    if (m_waiting)
        m_updateWaiting = true;
    else
        send();
}

void DesktopNotifier::close() {
    m_updateWaiting = false;
    if (m_waiting) {
        m_closeWaiting = true;
        return;
    }
    if (m_id == 0 || !m_bus.isConnected())
        return;
    m_bus.send(QDBusMessage::createMethodCall(service, path, interface,
                                              QStringLiteral("CloseNotification"))
               << m_id);
    // Forgetting the number at once makes a late click on the withdrawn message go unheard.
    m_id = 0;
}

void DesktopNotifier::send() {
    if (!m_bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The desktop entry ties the message to the program's menu entry and its icon.
    QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("tendrilo")}};
    // The service's own expiry (-1), or none at all (0).
    int expiry = -1;
    if (m_lasting == Lasting::Held) {
        // The urgency hint has to travel as a byte, hence uchar; a plain int would reach the bus
        // as another type.
        const uchar critical = 2;
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue(critical));
        expiry = 0;
    }
    // The number passed second names the message to replace, and 0 asks for a new one.
    call << QStringLiteral("Tendrilo") << m_id << QStringLiteral("tendrilo") << m_summary << m_body
         << m_actions << hints << expiry;
    m_waiting = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        // A failed call counts as number 0, so the next show() starts afresh.
        sent(reply.isValid() ? reply.value() : 0);
    });
}

void DesktopNotifier::sent(uint id) {
    m_waiting = false;
    // Stored before the branches below, as close() and send() both address the message by it.
    m_id = id;
    if (m_closeWaiting) {
        m_closeWaiting = false;
        close();
    } else if (m_updateWaiting) {
        m_updateWaiting = false;
        send();
    }
}

void DesktopNotifier::serviceActionInvoked(uint id, const QString& key) {
    // The service may signal about other programs' messages too, so only the number held here
    // counts.
    if (id != 0 && id == m_id)
        emit actionInvoked(key);
}

void DesktopNotifier::serviceClosed(uint id, uint reason) {
    Q_UNUSED(reason);
    // Gone from the screen: an update shows a new message.
    if (id != 0 && id == m_id)
        m_id = 0;
}

} // namespace tendrilo
