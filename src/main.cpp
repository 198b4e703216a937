#include "app/WindowModule.h"
#include "cli/CommandLine.h"
#include "common/Clock.h"
#include "common/Language.h"
#include "common/Module.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdio>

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
        // The window's module makes its own application object, so it is found from the
        // program's file before there is one.
        QString failure;
        if (const auto runWindowProgram =
                reinterpret_cast<tendrilo::RunWindowProgram>(tendrilo::resolveModuleSymbol(
                    QStringLiteral("tendrilo_window"), "tendrilo_runWindowProgram", failure)))
            return runWindowProgram(argc, argv, start.options.databasePath, start.options.hidden);
        QCoreApplication app(argc, argv);
        chooseLanguage();
        std::fprintf(
            stderr, "%s\n",
            qUtf8Printable(QCoreApplication::translate("main", "无法打开窗口：%1").arg(failure)));
        return 1;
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
