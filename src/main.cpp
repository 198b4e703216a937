#include "app/GuiMain.h"
#include "cli/CommandLine.h"
#include "common/Clock.h"
#include "common/PlatformChoice.h"

#include <QApplication>
#include <QLocale>
#include <QProcessEnvironment>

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
    // The whole global part of the line is read before any application object exists: a word
    // that is neither a command nor an option never gets as far as a window (or, without a
    // display, an abort).
    const tendrilo::cli::Start start = tendrilo::cli::readCommandLine(arguments);
    // Names the user's data folder (~/.local/share/Tendrilo) whatever the program file is called.
    QCoreApplication::setApplicationName(QStringLiteral("Tendrilo"));

    using Action = tendrilo::cli::Start::Action;
    switch (start.action) {
    case Action::Window: {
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
        return tendrilo::runWindow(start.options.databasePath, start.options.hidden);
    }
    case Action::Exit:
        return tendrilo::cli::withStandardStreams([&](QTextStream& out, QTextStream& err) {
            out << start.out;
            err << start.err;
            return start.exitCode;
        });
    case Action::Command:
        break;
    }
    QCoreApplication app(argc, argv);
    chooseLocale();
    const tendrilo::SystemClock clock;
    return tendrilo::cli::withStandardStreams([&](QTextStream& out, QTextStream& err) {
        return tendrilo::cli::runCommand(start.options, clock, out, err);
    });
}
