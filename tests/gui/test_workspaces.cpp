/*
 * Runs the real program under a virtual X server with openbox and checks how its window reacts to
 * a second start. The X server comes first, since the test's xcb connection and openbox both need
 * its display name. Each data row starts one process, brings its window into the wanted state
 * through window manager messages, then starts a second process on the same database and reads the
 * outcome from window properties. Those properties change asynchronously, so checks that follow a
 * request poll for the result.
 */
#include "VirtualX.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Reads and asks the window manager as a pager would, on a connection of the test's own.
class Desktop {
public:
    // xcb_connect() returns a connection object even on failure, so the error state has to be
    // asked before the setup data is read. After a failure m_root stays 0.
    explicit Desktop(const QString& display)
        : m_connection(xcb_connect(qPrintable(display), nullptr)) {
        if (ok())
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~Desktop() { xcb_disconnect(m_connection); }
    // The destructor closes the connection, so a copy would close it a second time.
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool ok() const { return xcb_connection_has_error(m_connection) == 0; }

    // Waits for the server's answer on each call. Reads at most 1024 units of 32 bits from the
    // start; a missing property or one of another format gives an empty list.
    std::vector<uint32_t> property(xcb_window_t window, const char* name) const {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, atom(name),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr);
        std::vector<uint32_t> values;
        if (reply && reply->format == 32) {
            const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            // The length is in bytes: a list of three windows has 12, which gives 3 values.
            values.assign(first, first + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }
    // The first value of a property, -1 for none.
    qint64 value(xcb_window_t window, const char* name) const {
        const std::vector<uint32_t> values = property(window, name);
        return values.empty() ? -1 : values.front();
    }
    qint64 rootValue(const char* name) const { return value(m_root, name); }

    QList<xcb_window_t> clientList() const {
        const std::vector<uint32_t> clients = property(m_root, "_NET_CLIENT_LIST");
        return {clients.begin(), clients.end()};
    }
    // The window the window manager manages for process `pid`, 0 while there is none.
    xcb_window_t clientOf(qint64 pid) const {
        // Programs set _NET_WM_PID on their windows themselves. No window has the id 0, so callers
        // can poll until the result differs from it.
        for (const xcb_window_t client : clientList()) {
            if (value(client, "_NET_WM_PID") == pid)
                return client;
        }
        return 0;
    }
    bool hasState(xcb_window_t window, const char* state) const {
        const std::vector<uint32_t> states = property(window, "_NET_WM_STATE");
        return std::find(states.begin(), states.end(), atom(state)) != states.end();
    }

    // The message goes to the root window with the substructure masks, which is where a window
    // manager listens; `window` merely names the window it is about. The data fields beyond the
    // first two stay zero.
    void ask(xcb_window_t window, const char* type, uint32_t first, uint32_t second) const {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom(type);
        event.data.data32[0] = first;
        event.data.data32[1] = second;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        // Waiting for any reply sends the buffered message and makes sure the server has handled
        // it. The window manager may still act later, so callers have to poll for the effect.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // Another program's window.
    xcb_window_t openOtherWindow() const {
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 400, 300, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(m_connection, window);
        // No reply is awaited here, so without the flush the requests could stay in the client's
        // buffer. The window lasts as long as this connection does.
        xcb_flush(m_connection);
        return window;
    }

private:
    xcb_atom_t atom(const char* name) const {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
};

} // namespace

// Under a window manager with workspaces (openbox on a virtual X server): a second start brings
// the running window to the workspace the user is on and makes it active, whether the window
// was on another workspace, behind another program's window or minimised; and a hidden start
// with no tray leaves the window minimised.
class TestWorkspaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        // A skip here skips the test rows as well.
        if (xvfb.isEmpty() || openbox.isEmpty())
            QSKIP("Xvfb and openbox are needed");
        QVERIFY(m_runtime.isValid());
        m_display = tendrilo::test::startVirtualX(m_xvfb, xvfb);
        QVERIFY(!m_display.isEmpty());
        m_desktop = std::make_unique<Desktop>(m_display);
        QVERIFY(m_desktop->ok());
        m_openbox.setProcessEnvironment(environment());
        m_openbox.setStandardOutputFile(QProcess::nullDevice());
        m_openbox.setStandardErrorFile(QProcess::nullDevice());
        m_openbox.start(openbox, {});
        QVERIFY(m_openbox.waitForStarted());
        // The window manager is at work once it manages a window.
        m_other = m_desktop->openOtherWindow();
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop->clientList().contains(m_other), 10000);
        QVERIFY(m_desktop->rootValue("_NET_NUMBER_OF_DESKTOPS") >= 2);
    }

    void cleanupTestCase() {
        // Clients go before their server: first the test's own connection, then openbox, and the X
        // server last.
        m_desktop.reset();
        for (QProcess* server : {&m_openbox, &m_xvfb}) {
            server->terminate();
            server->waitForFinished();
        }
    }

    void secondStartBringsTheWindowHere_data() {
        // "behind" has no branch in the test: it is the state that remains once the other window
        // has been made active.
        QTest::addColumn<QString>("where");
        QTest::newRow("on another workspace") << "workspace";
        QTest::newRow("behind another window") << "behind";
        QTest::newRow("minimised after a hidden start") << "hidden";
    }

    void secondStartBringsTheWindowHere() {
        QFETCH(QString, where);
        QTemporaryDir folder;
        const QString database = folder.filePath(QStringLiteral("list.db"));
        const bool hidden = where == QLatin1String("hidden");
        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.setProcessEnvironment(environment());
        first.start(qEnvironmentVariable("TENDRILO_BINARY"),
                    QStringList{QStringLiteral("--database"), database} +
                        (hidden ? QStringList{QStringLiteral("--hidden")} : QStringList{}));
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop->clientOf(first.processId()) != 0, 20000);
        const xcb_window_t window = m_desktop->clientOf(first.processId());
        // The window can be listed before its minimised state is set, so that state is awaited
        // separately.
        if (hidden)
            QTRY_VERIFY(m_desktop->hasState(window, "_NET_WM_STATE_HIDDEN"));

        // The user works in another program's window.
        m_desktop->ask(m_other, "_NET_ACTIVE_WINDOW", 2, 0);
        QTRY_COMPARE(m_desktop->rootValue("_NET_ACTIVE_WINDOW"), qint64(m_other));
        if (where == QLatin1String("workspace")) {
            // Here the workspace comes first and the source indication second. Workspaces count
            // from 0, so 1 is the second one.
            m_desktop->ask(window, "_NET_WM_DESKTOP", 1, 2);
            QTRY_COMPARE(m_desktop->value(window, "_NET_WM_DESKTOP"), qint64(1));
        }
        // The user has stayed on the first workspace even when the window was sent to the second.
        QCOMPARE(m_desktop->rootValue("_NET_CURRENT_DESKTOP"), qint64(0));

        QProcess second;
        second.setProcessEnvironment(environment());
        second.start(qEnvironmentVariable("TENDRILO_BINARY"),
                     {QStringLiteral("--database"), database});
        // The second process has to end by itself with code 0 while the first keeps running.
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(m_desktop->rootValue("_NET_ACTIVE_WINDOW"), qint64(window));
        QCOMPARE(m_desktop->value(window, "_NET_WM_DESKTOP"), qint64(0));
        QVERIFY(!m_desktop->hasState(window, "_NET_WM_STATE_HIDDEN"));
        // Still the first workspace: the window came to the user, not the user to the window.
        QCOMPARE(m_desktop->rootValue("_NET_CURRENT_DESKTOP"), qint64(0));

        // Ends the first process so that the next row starts without it. When a check above fails
        // and returns early, the QProcess destructor kills it, before `folder` is removed, because
        // it was declared later.
        first.terminate();
        QVERIFY(first.waitForFinished());
    }

private:
    // The virtual X server alone: no Wayland, no session bus, a runtime folder of the test's own.
    QProcessEnvironment environment() const {
        // Needs m_display filled in, so it is called after the X server has started. The rest of
        // the system's environment is kept.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS",
                                 "QT_LOGGING_RULES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        return env;
    }

    QTemporaryDir m_runtime;
    QProcess m_xvfb;
    QProcess m_openbox;
    QString m_display;
    // Created late, as the display name is known only once the server runs.
    std::unique_ptr<Desktop> m_desktop;
    xcb_window_t m_other = 0;
};

// The test process opens no Qt window, so it needs no display before it starts its own.
QTEST_GUILESS_MAIN(TestWorkspaces)
#include "test_workspaces.moc"
