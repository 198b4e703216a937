#include "WindowTestBase.h"
#include "alarm/AlarmTab.h"
#include "alarm/DesktopNotifier.h"

#include <QDBusConnectionInterface>
#include <QProcess>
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
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Received> received;

public slots:
    uint Notify(const QString& application, uint replaces, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout) {
        Q_UNUSED(replaces);
        Q_UNUSED(actions);
        Q_UNUSED(timeout);
        received.append({application, icon, summary, body, hints});
        return uint(received.size());
    }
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
        // The program's own session bus, first connected when a main window is made.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLocal8Bit());
        m_serviceBus = QDBusConnection::connectToBus(address, QStringLiteral("service"));
        m_clientBus = QDBusConnection::connectToBus(address, QStringLiteral("client"));
        QVERIFY(m_serviceBus.isConnected());
        QVERIFY(m_clientBus.isConnected());
        QVERIFY(m_serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                            &m_service, QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void reachesTheService() {
        QVERIFY(m_serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        DesktopNotifier(m_clientBus)
            .notify(QStringLiteral("闹钟提示"), QStringLiteral("离作物成熟还有120秒"));
        QTRY_COMPARE(m_service.received.size(), 1);
        const FakeNotifications::Received& message = m_service.received.first();
        QCOMPARE(message.application, QStringLiteral("Tendrilo"));
        QCOMPARE(message.icon, QStringLiteral("tendrilo"));
        QCOMPARE(message.summary, QStringLiteral("闹钟提示"));
        QCOMPARE(message.body, QStringLiteral("离作物成熟还有120秒"));
        QCOMPARE(message.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("tendrilo"));
        QVERIFY(m_serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
    }

    // Each firing reaches the desktop, whether a tray is there or not.
    void mainWindowAnnouncesEveryFiring() {
        QVERIFY(m_serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        openWindow();
        m_service.received.clear();
        auto* alarm = child<AlarmTab>(QStringLiteral("TabSheet4"));
        const QStringList texts{QStringLiteral("离作物成熟还有120秒"),
                                QStringLiteral("离作物成熟还有30秒")};
        for (const QString& text : texts)
            emit alarm->fired(text);
        QTRY_COMPARE(m_service.received.size(), texts.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QCOMPARE(m_service.received[i].summary, QStringLiteral("闹钟提示"));
            QCOMPARE(m_service.received[i].body, texts[i]);
            QCOMPARE(m_service.received[i].icon, QStringLiteral("tendrilo"));
        }
        m_window.reset();
        QVERIFY(m_serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
    }

    void quietWithoutServiceOrBus() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const qsizetype before = m_service.received.size();
        QVERIFY(!m_clientBus.interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.Notifications")));
        DesktopNotifier(m_clientBus).notify(QStringLiteral("闹钟提示"), QStringLiteral("无服务"));
        DesktopNotifier(QDBusConnection(QStringLiteral("no bus")))
            .notify(QStringLiteral("闹钟提示"), QStringLiteral("无总线"));
        // Time for an error answer from the bus to come back.
        QTest::qWait(200);
        QCOMPARE(m_service.received.size(), before);
    }

private:
    QProcess m_daemon;
    QDBusConnection m_serviceBus{QString()};
    QDBusConnection m_clientBus{QString()};
    FakeNotifications m_service;
};

QTEST_MAIN(TestDesktopNotifier)
#include "test_desktopnotifier.moc"
