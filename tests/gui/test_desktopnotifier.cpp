#include "WindowTestBase.h"
#include "alarm/AlarmPopup.h"
#include "alarm/DesktopNotifier.h"
#include "alarm/ResumeWatcher.h"
#include "store/StealList.h"

#include <QDBusConnectionInterface>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace tendrilo;
using namespace tendrilo::test;

// Stands in for the desktop's notification service and keeps what it was sent.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received {
        QString application;
        uint replaces = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };
    QList<Received> received;
    QList<uint> closed;

public slots:
    // A new message gets the next number; an update keeps its own.
    uint Notify(const QString& application, uint replaces, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout) {
        received.append({application, replaces, icon, summary, body, actions, hints, timeout});
        return replaces != 0 ? replaces : uint(100 + received.size());
    }
    void CloseNotification(uint id) { closed.append(id); }

signals:
    void ActionInvoked(uint id, const QString& key);
};

// Stands in for logind on the system bus.
class FakeLogin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

signals:
    void PrepareForSleep(bool start);
};

// Messages reach the notification service on a private session bus; without the service or
// the bus they are dropped without a word.
class TestDesktopNotifier : public WindowTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address")});
        QVERIFY(m_daemon.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
        const QString address = QString::fromLatin1(m_daemon.readLine().trimmed());
        // The program's own session bus, first connected when a main window is made; the same
        // bus stands in for the system bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLocal8Bit());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toLocal8Bit());
        m_serviceBus = QDBusConnection::connectToBus(address, QStringLiteral("service"));
        m_clientBus = QDBusConnection::connectToBus(address, QStringLiteral("client"));
        QVERIFY(m_serviceBus.isConnected());
        QVERIFY(m_clientBus.isConnected());
        QVERIFY(m_serviceBus.registerObject(
            QStringLiteral("/org/freedesktop/Notifications"), &m_service,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(m_serviceBus.registerObject(QStringLiteral("/org/freedesktop/login1"), &m_login,
                                            QDBusConnection::ExportAllSignals));
        QVERIFY(m_serviceBus.registerService(QStringLiteral("org.freedesktop.login1")));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    // One message, shown, updated in place and withdrawn; an update sent before the first
    // number came back still replaces that message.
    void showsUpdatesAndWithdraws() {
        QVERIFY(m_serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        m_service.received.clear();
        m_service.closed.clear();
        DesktopNotifier notifier(m_clientBus);
        notifier.show(QStringLiteral("闹钟提示"), QStringLiteral("一行"));
        notifier.show(QStringLiteral("闹钟提示"), QStringLiteral("两行"));
        QTRY_COMPARE(m_service.received.size(), 2);
        const FakeNotifications::Received& message = m_service.received.first();
        QCOMPARE(message.application, QStringLiteral("Tendrilo"));
        QCOMPARE(message.icon, QStringLiteral("tendrilo"));
        QCOMPARE(message.summary, QStringLiteral("闹钟提示"));
        QCOMPARE(message.replaces, 0u);
        QCOMPARE(message.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("tendrilo"));
        QCOMPARE(m_service.received.at(1).replaces, 101u);
        QCOMPARE(m_service.received.at(1).body, QStringLiteral("两行"));
        notifier.close();
        QTRY_COMPARE(m_service.closed, QList<uint>{101});
        QVERIFY(m_serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
    }

    // The alarm's notification follows its pop-up: it names the rows, gathers the new ones,
    // answers from its buttons as the pop-up does, and goes with it.
    void followsThePopup_data() {
        QTest::addColumn<QString>("answeredBy");
        QTest::addColumn<bool>("snoozed");
        QTest::newRow("5分钟后再提醒 on the notification") << "snooze" << true;
        QTest::newRow("关闭 on the notification") << "close" << false;
        QTest::newRow("关闭 on the pop-up") << "Button1" << false;
    }
    void followsThePopup() {
        QFETCH(QString, answeredBy);
        QFETCH(bool, snoozed);
        QVERIFY(m_serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        m_service.received.clear();
        m_service.closed.clear();
        PopupNotifier notifier(m_clientBus);
        std::optional<AlarmNotifier::Answer> answer;
        notifier.showAlarm(QStringLiteral(" 2分钟后成熟：  "),
                           {QStringLiteral("阿青　草莓　09:20:30")},
                           [&answer](AlarmNotifier::Answer given) { answer = given; });
        QTRY_COMPARE(m_service.received.size(), 1);
        QCOMPARE(m_service.received.at(0).body,
                 QStringLiteral("2分钟后成熟：\n阿青　草莓　09:20:30"));
        QCOMPARE(m_service.received.at(0).actions,
                 (QStringList{"snooze", "5分钟后再提醒", "close", "关闭"}));
        // Held on screen until answered: critical, with no expiry.
        QCOMPARE(m_service.received.at(0).hints.value(QStringLiteral("urgency")).toInt(), 2);
        QCOMPARE(m_service.received.at(0).timeout, 0);
        notifier.updateRows(
            {QStringLiteral("阿青　草莓　09:20:30"), QStringLiteral("小红　草莓　09:20:40")});
        QTRY_COMPARE(m_service.received.size(), 2);
        QCOMPARE(m_service.received.at(1).replaces, 101u);
        QVERIFY(m_service.received.at(1).body.endsWith(QStringLiteral("\n小红　草莓　09:20:40")));

        if (answeredBy.startsWith(QLatin1String("Button")))
            notifier.popup()->findChild<QPushButton*>(answeredBy)->click();
        else
            emit m_service.ActionInvoked(101, answeredBy);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, snoozed ? AlarmNotifier::Answer::Snoozed : AlarmNotifier::Answer::Closed);
        QTRY_VERIFY(!notifier.popup());
        QTRY_COMPARE(m_service.closed, QList<uint>{101});
        QVERIFY(m_serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
    }

    // What ripened while the program was closed reaches the desktop, so a start hidden in the
    // tray tells it; the window tells it again once it is opened.
    void missedReachesTheDesktop() {
        QVERIFY(m_serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        m_service.received.clear();
        openWindow();
        emit m_alarm->missed({QStringLiteral("小红　草莓　2024/3/1 09:18:51")});
        QTRY_COMPARE(m_service.received.size(), 1);
        QCOMPARE(m_service.received.at(0).body,
                 QStringLiteral("程序关闭期间已成熟：\n小红　草莓　2024/3/1 09:18:51"));
        QCOMPARE(m_service.received.at(0).timeout, -1);
        QVERIFY(m_dialogs.shown().isEmpty());
        m_window->show();
        QTRY_COMPARE(m_dialogs.texts(QStringLiteral("information")),
                     QStringList{"程序关闭期间已成熟：\n小红　草莓　2024/3/1 09:18:51"});
        m_window.reset();
        QVERIFY(m_serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
    }

    // The system bus tells of a resume from suspend: an alarm whose moment passed meanwhile
    // rings then, not at its next look at the clock.
    void resumeFromSuspendRings() {
        openWindow([](const Database& database) {
            StealList(database).addFromStealTime(QStringLiteral("阿青"), QStringLiteral("草莓"),
                                                 QDateTime(QDate(2024, 3, 1), QTime(9, 25, 30)));
        });
        new ResumeWatcher(*m_alarm);
        QVERIFY(m_alarm->arm(QStringLiteral("120")));
        m_clock.advanceSecs(1);
        m_alarm->update();
        m_clock.advanceSecs(3600); // asleep
        emit m_login.PrepareForSleep(true);
        QTest::qWait(100);
        QCOMPARE(m_shown.texts.size(), 0);
        emit m_login.PrepareForSleep(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_shown.texts.size(), 1, 2000);
        m_window.reset();
        m_alarm->cancel();
    }

    void quietWithoutServiceOrBus() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const qsizetype before = m_service.received.size();
        QVERIFY(!m_clientBus.interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.Notifications")));
        DesktopNotifier(m_clientBus).show(QStringLiteral("闹钟提示"), QStringLiteral("无服务"));
        DesktopNotifier(QDBusConnection(QStringLiteral("no bus")))
            .show(QStringLiteral("闹钟提示"), QStringLiteral("无总线"));
        // Time for an error answer from the bus to come back.
        QTest::qWait(200);
        QCOMPARE(m_service.received.size(), before);
    }

private:
    QProcess m_daemon;
    QDBusConnection m_serviceBus{QString()};
    QDBusConnection m_clientBus{QString()};
    FakeNotifications m_service;
    FakeLogin m_login;
};

QTEST_MAIN(TestDesktopNotifier)
#include "test_desktopnotifier.moc"
