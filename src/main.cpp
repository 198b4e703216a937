#include "app/GuiMain.h"
#include "cli/CommandLine.h"
#include "common/Clock.h"
#include "common/Language.h"
#include "common/PlatformChoice.h"

#include <QApplication>
#include <QProcessEnvironment>

namespace {

void chooseLanguage() {
    tendrilo::useLanguage(
        tendrilo::languageFromEnvironment(QProcessEnvironment::systemEnvironment()));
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
        chooseLanguage();
        return tendrilo::runWindow(start.options.databasePath, start.options.hidden);
    }
    case Action::Exit: {
        // Help and usage texts speak the user's language, which takes an application object:
        // the line is read again once there is one.
        QCoreApplication app(argc, argv);
        chooseLanguage();
        const tendrilo::cli::Start spoken = tendrilo::cli::readCommandLine(arguments);
        return tendrilo::cli::withStandardStreams([&](QTextStream& out, QTextStream& err) {
            out << spoken.out;
            err << spoken.err;
            return spoken.exitCode;
        });
    }
    case Action::Command:
        break;
    }
    QCoreApplication app(argc, argv);
    chooseLanguage();
    const tendrilo::SystemClock clock;
    return tendrilo::cli::withStandardStreams([&](QTextStream& out, QTextStream& err) {
        return tendrilo::cli::runCommand(start.options, clock, out, err);
    });
}
