/*
 * Feeds a made-up environment and argument list to preferredPlatform() and compares the platform
 * string it returns. Each data row gives variables as "NAME=value" texts, the arguments and the
 * expected answer; the test body turns the texts into a QProcessEnvironment. An empty expected
 * string means that no platform is preferred, so Qt's own choice stands.
 */
#include "common/PlatformChoice.h"

#include <QTest>

using namespace tendrilo;

// In a Wayland session the windows go to XWayland unless the user chose a platform.
class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void preferredPlatform_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");

        // Qt tries the names in a platform list from left to right, so xcb comes first and wayland
        // is the fallback.
        const QString xwayland = QStringLiteral("xcb;wayland");
        QTest::newRow("Wayland session with XWayland")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
            << QStringList() << xwayland;
        QTest::newRow("Wayland socket, no session type")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << QStringList() << xwayland;
        QTest::newRow("Wayland session type, no socket variable")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << QStringList() << xwayland;
        QTest::newRow("Wayland session without XWayland")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"} << QStringList()
            << QString();
        // DISPLAY is set here but has no value, which must count the same as no X server.
        QTest::newRow("empty DISPLAY")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << QStringList() << QString();
        QTest::newRow("user chose Wayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}
            << QStringList() << QString();
        QTest::newRow("user chose a platform by argument")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
            << QStringList{"-platform", "wayland"} << QString();
        QTest::newRow("argument with two dashes")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
            << QStringList{"--platform", "wayland"} << QString();
        // The value only begins like the option, so an argument has to match as a whole to count
        // as the user's choice.
        QTest::newRow("other arguments") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
                                         << QStringList{"--database", "-platform.db"} << xwayland;
        QTest::newRow("X11 session")
            << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QStringList() << QString();
        QTest::newRow("no window system") << QStringList() << QStringList() << QString();
    }

    void preferredPlatform() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);

        // Starts empty, so the session that runs the tests cannot influence a row.
        QProcessEnvironment environment;
        // The value is all that follows the first "=": "DISPLAY=" gives a variable that is set to
        // an empty text.
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QCOMPARE(tendrilo::preferredPlatform(environment, arguments), platform);
    }
};

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "test_platformchoice.moc"
