#include "app/WindowModule.h"

#include "app/GuiMain.h"
#include "common/Language.h"
#include "common/PlatformChoice.h"

#include <QApplication>
#include <QProcessEnvironment>

extern "C" Q_DECL_EXPORT int tendrilo_runWindowProgram(int& argc, char** argv,
                                                       const QString& databasePath, bool hidden) {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString platform = tendrilo::preferredPlatform(environment, arguments);
    // Read before Qt's X11 plugin takes the startup id out of the environment as it connects.
    const QString launchToken =
        environment.value(QStringLiteral("XDG_ACTIVATION_TOKEN"),
                          environment.value(QStringLiteral("DESKTOP_STARTUP_ID")));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
    QApplication app(argc, argv);
    // Programs the window opens (the browser) inherit the user's own choice, not ours.
    if (!platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    // Lets a Wayland desktop match the window to tendrilo.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tendrilo"));
    tendrilo::useLanguage(tendrilo::languageFromEnvironment(environment));
    return tendrilo::runWindow(databasePath, hidden, launchToken);
}
