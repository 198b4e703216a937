#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

namespace tendrilo {

// One message at a time in the desktop's notification service (org.freedesktop.Notifications on
// the session bus), which shows it above every window, with a tray or without one: shown,
// updated in place, withdrawn. Without a bus or a service everything is dropped quietly: the
// pop-up and the sound still announce the alarm.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    explicit DesktopNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                             QObject* parent = nullptr);
    ~DesktopNotifier() override;

    // How long the message stays: as the service likes, or (Held) marked critical and with no
    // expiry, so the service keeps it until it is answered or withdrawn.
    enum class Lasting { Usual, Held };
    // Shows the message, or replaces the one shown. `actions` are pairs of a key and its
    // button's text, for the services that offer buttons. Returns at once.
    void show(const QString& summary, const QString& body, const QStringList& actions = {},
              Lasting lasting = Lasting::Usual);
    // Withdraws the message shown, if any.
    void close();

signals:
    // The user chose the button of `key` on the message shown.
    void actionInvoked(const QString& key);

private slots:
    void serviceActionInvoked(uint id, const QString& key);
    void serviceClosed(uint id, uint reason);

private:
    void send();
    void sent(uint id);

    QDBusConnection m_bus;
    // The service's number for the message shown; 0 for none.
    uint m_id = 0;
    // A message sent whose number has not come back yet: what follows waits for it, so an
    // update replaces that message and a withdrawal reaches it.
    bool m_waiting = false;
    bool m_updateWaiting = false;
    bool m_closeWaiting = false;
    QString m_summary;
    QString m_body;
    QStringList m_actions;
    Lasting m_lasting = Lasting::Usual;
};

} // namespace tendrilo
