#include "app/GuiMain.h"
#include "cli/CommandLine.h"
#include "common/Clock.h"
#include "common/PlatformChoice.h"

#include <QApplication>
#include <QLocale>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

// Every text of the program is Chinese; dates and weekday names follow suit unless the user's
// own locale is already a Chinese one.
void chooseLocale() {
    if (QLocale::system().language() != QLocale::Chinese)
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const tendrilo::cli::GlobalOptions options = tendrilo::cli::parseGlobalOptions(arguments);
    // Names the user's data folder (~/.local/share/Tendrilo) whatever the program file is called.
    QCoreApplication::setApplicationName(QStringLiteral("Tendrilo"));

    if (options.command.isEmpty()) {
        const QString platform =
            tendrilo::preferredPlatform(QProcessEnvironment::systemEnvironment(), arguments);
        if (!platform.isEmpty())
            qputenv("QT_QPA_PLATFORM", platform.toLatin1());
        QApplication app(argc, argv);
        // Programs the window opens (the browser) inherit the user's own choice, not ours.
        if (!platform.isEmpty())
            qunsetenv("QT_QPA_PLATFORM");
        // Lets a Wayland desktop match the window to tendrilo.desktop and its icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("tendrilo"));
        chooseLocale();
        return tendrilo::runWindow(options.databasePath);
    }
    QCoreApplication app(argc, argv);
    chooseLocale();
    const tendrilo::SystemClock clock;
    return tendrilo::cli::runCommand(options, clock);
}
