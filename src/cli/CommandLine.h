#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace tendrilo {

class Clock;

namespace cli {

// "tendrilo 2.5.0": the project's version.
QString versionText();

// The global options, which come before the command and also apply to the window, and the
// command with its own words.
struct GlobalOptions {
    QString databasePath;
    // Empty when the window is to start.
    QString command;
    QStringList words;
    // --hidden: the window starts in the tray (minimised where there is none), as at login.
    bool hidden = false;
};

// What the command line asks for, once its global part is read.
struct Start {
    enum class Action {
        Window,  // no command: open the window
        Command, // run `options.command`
        Exit,    // print `out` and `err` and exit with `exitCode` (help, version, usage errors)
    };
    Action action = Action::Exit;
    GlobalOptions options;
    int exitCode = 0;
    QString out;
    QString err;
};

// Reads argv without the program name, before any application object exists (so without a
// display): the global options --database FILE, --hidden, --help, --version and Qt's own
// (-platform, -style …), then at most one command, whose words its own parser reads in runCommand.
// Anything else is a usage error (exit code 2).
Start readCommandLine(const QStringList& arguments);

// Reads the command's words strictly and then runs it. Returns the exit code: 0, or 2 with
// the reason on `err` (usage errors included); nothing touches the database before every word
// has been understood.
int runCommand(const GlobalOptions& options, const Clock& clock, QTextStream& out,
               QTextStream& err);

// Runs `work` on stdout and stderr. A write to stdout that fails (a full disk, a closed pipe)
// is reported on stderr and turns exit code 0 into 1.
int withStandardStreams(const std::function<int(QTextStream& out, QTextStream& err)>& work);

// The short usage that goes with a usage error: the synopsis of every command.
QString usage();

} // namespace cli
} // namespace tendrilo
