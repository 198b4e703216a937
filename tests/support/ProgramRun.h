#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tendrilo::test {

// What one run of a program gave.
struct ProgramRun {
    // False when it did not end by itself within a minute (it was killed) or crashed; `error`
    // then says so and `exitCode` is -1.
    bool ended = false;
    int exitCode = -1;
    QString out;
    QString error;
};

// Runs `program` with `arguments` to its end, its standard output into `stdoutFile` when one
// is given (`out` then stays empty).
ProgramRun
runProgram(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
           const QString& stdoutFile = QString());

// The same for the built tendrilo program, so that --database and the command table are part
// of what is tested.
ProgramRun
runTendrilo(const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

} // namespace tendrilo::test
