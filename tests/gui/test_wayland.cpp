#include "FakeClock.h"
#include "FakeDialogs.h"
#include "FakeNotifier.h"
#include "FakeSound.h"
#include "VirtualX.h"
#include "alarm/AlarmClock.h"
#include "alarm/AlarmPopup.h"
#include "app/MainWindow.h"
#include "app/NoticeWindow.h"
#include "friends/FriendEditor.h"
#include "store/Database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <memory>

using namespace tendrilo;

namespace {

// The child process: one window of the program on the platform its arguments name, asked to
// go maximised and then full screen. It lives on for two seconds after each request; a
// compositor that finds the answer at odds with its configuration ends the connection, and
// Qt then ends the process with status 1. Returns 0 once the window has taken each state
// with its controls laid out inside it, or prints what went wrong.
class WindowUnderTest {
public:
    explicit WindowUnderTest(const QString& kind) {
        m_clock.set(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30)));
        m_database = std::make_unique<Database>(m_folder.filePath(QStringLiteral("list.db")));
        if (kind == QLatin1String("main")) {
            m_alarm = std::make_unique<AlarmClock>(*m_database, m_clock,
                                                   std::make_unique<test::FakeSound>(m_played),
                                                   std::make_unique<test::FakeNotifier>(m_shown));
            auto* window = new MainWindow({m_clock, m_dialogs, *m_database, *m_alarm});
            m_window.reset(window);
            m_content = window->centralWidget();
        } else if (kind == QLatin1String("friends")) {
            m_window = std::make_unique<FriendEditor>(*m_database, m_dialogs);
        } else if (kind == QLatin1String("notice")) {
            m_window = std::make_unique<NoticeWindow>();
        } else {
            m_window = std::make_unique<AlarmPopup>(QStringLiteral("闹钟"));
        }
        if (m_content == nullptr)
            m_content = m_window.get();
    }

    int run() {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return fail("the window was never shown");
        for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            QElapsedTimer clock;
            clock.start();
            m_window->windowHandle()->setWindowStates(state);
            if (!QTest::qWaitFor([&] { return m_window->windowState() & state; }, 2000))
                return fail(QStringLiteral("the window never took state %1").arg(state));
            QTest::qWait(int(qMax<qint64>(0, 2000 - clock.elapsed())));
            if (state == Qt::WindowFullScreen &&
                m_window->frameGeometry().size() != m_window->screen()->size())
                return fail(QStringLiteral("full screen at %1x%2")
                                .arg(m_window->frameGeometry().width())
                                .arg(m_window->frameGeometry().height()));
            for (const QWidget* control : controls()) {
                // A zero-sized control is there for screen readers alone.
                if (!control->isHidden() && !control->geometry().isEmpty() &&
                    !m_content->rect().contains(control->geometry()))
                    return fail(
                        QStringLiteral("%1 is not inside the window").arg(control->objectName()));
            }
        }
        return 0;
    }

private:
    static int fail(const QString& why) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 2;
    }

    QList<QWidget*> controls() const {
        return m_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }

    QTemporaryDir m_folder;
    test::FakeClock m_clock;
    test::FakeDialogs m_dialogs;
    std::unique_ptr<Database> m_database;
    QStringList m_played;
    test::Shown m_shown;
    std::unique_ptr<AlarmClock> m_alarm;
    std::unique_ptr<QWidget> m_window;
    QWidget* m_content = nullptr;
};

int runWindowChild(int argc, char* argv[]) {
    const QString kind = QString::fromLatin1(argv[2]);
    QApplication app(argc, argv);
    return WindowUnderTest(kind).run();
}

} // namespace

// Under a Wayland compositor (a headless weston) a window of the program cannot be crashed by
// the window manager's requests, and the program starts without a line on stderr on Wayland
// and on X11 (a virtual X server).
class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty())
            QSKIP("weston is not installed");
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               QStringLiteral("/platforms/libqwayland-generic.so")))
            QSKIP("Qt's Wayland platform plugin is not installed");
        QVERIFY(m_runtime.isValid());
        QVERIFY(QFile::setPermissions(m_runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_weston.setProcessEnvironment(environment());
        m_weston.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_weston.setStandardOutputFile(QProcess::nullDevice());
        m_weston.start(weston,
                       {QStringLiteral("--backend=headless-backend.so"),
                        QStringLiteral("--use-pixman"), QStringLiteral("--width=1280"),
                        QStringLiteral("--height=1024"), QStringLiteral("--socket=") + socketName,
                        QStringLiteral("--log=") + m_runtime.filePath("weston.log")});
        QVERIFY(m_weston.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_runtime.filePath(socketName)), 10000);
        // The shell's own clients (panel, keyboard) connect right after the socket appears.
        QTest::qWait(500);

        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_display = test::startVirtualX(m_xvfb, xvfb);
        QVERIFY(!m_display.isEmpty());
    }

    void cleanupTestCase() {
        for (QProcess* server : {&m_xvfb, &m_weston}) {
            server->terminate();
            server->waitForFinished();
        }
    }

    void windowSurvivesMaximiseAndFullScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("friend editor") << "friends";
        QTest::newRow("notice window") << "notice";
        QTest::newRow("alarm pop-up") << "popup";
    }

    void windowSurvivesMaximiseAndFullScreen() {
        QFETCH(QString, window);
        QProcess child;
        child.setProcessEnvironment(environment());
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--window"), window, QStringLiteral("-platform"),
                     QStringLiteral("wayland")});
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());
    }

    void startsQuietly_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<bool>("needsX");
        QTest::newRow("native Wayland") << QStringList{"QT_QPA_PLATFORM=wayland"} << false;
        QTest::newRow("Wayland session with XWayland")
            << QStringList{"XDG_SESSION_TYPE=wayland"} << true;
        QTest::newRow("X11") << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
    }

    // The program runs two seconds past its first frame, tray icon included.
    void startsQuietly() {
        QFETCH(QStringList, variables);
        QFETCH(bool, needsX);
        if (needsX && m_display.isEmpty())
            QSKIP("Xvfb is not installed");
        QProcessEnvironment env = environment();
        if (needsX)
            env.insert(QStringLiteral("DISPLAY"), m_display);
        for (const QString& variable : variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QTemporaryDir folder;
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("TENDRILO_BINARY"),
                      {QStringLiteral("--database"), folder.filePath(QStringLiteral("list.db"))});
        QVERIFY(program.waitForStarted());
        QVERIFY(!program.waitForFinished(3000));
        program.terminate();
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }

private:
    // The test's own surroundings without the headless platform and without the user's
    // desktop: the private compositor, no X server unless a row adds one, no session bus.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "XDG_SESSION_TYPE",
                                 "DBUS_SESSION_BUS_ADDRESS", "QT_LOGGING_RULES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
        // The headless compositor has no keyboard, and Qt 6.4's Wayland input method then
        // crashes when an empty entry with the focus asks it which way its cursor leans (the
        // friend editor opens so). No desktop session lacks a keyboard: no input method here.
        env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("none"));
        return env;
    }

    static inline const QString socketName = QStringLiteral("tendrilo-test");
    QTemporaryDir m_runtime;
    QProcess m_weston;
    QProcess m_xvfb;
    QString m_display;
};

int main(int argc, char* argv[]) {
    if (argc > 2 && qstrcmp(argv[1], "--window") == 0)
        return runWindowChild(argc, argv);
    QApplication app(argc, argv);
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wayland.moc"
