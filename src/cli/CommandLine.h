#pragma once

#include <QString>
#include <QStringList>

namespace tendrilo {

class Clock;

namespace cli {

// The options that precede the command and also apply to the window.
struct GlobalOptions {
    QString databasePath;
    // The command's name and its words; empty when the window is to start.
    QStringList command;
};

// Splits argv (without the program name). Unknown words before a command are left to Qt
// (for example -platform), so they do not start the command line.
GlobalOptions parseGlobalOptions(const QStringList& arguments);

bool isCommand(const QString& word);

// Runs one command and returns the process's exit code.
int runCommand(const GlobalOptions& options, const Clock& clock);

QString usage();

} // namespace cli
} // namespace tendrilo
