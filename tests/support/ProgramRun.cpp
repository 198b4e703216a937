/*
 * Runs a program to its end and sorts the outcome into three cases: no end in time, a crash, or an
 * exit with its code and decoded output.
 */
#include "ProgramRun.h"

#include <QProcess>

namespace tendrilo::test {

ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment, const QString& stdoutFile) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    process.start(program, arguments);
    ProgramRun run;
    // Also false when the program could not be started. The message is put together before kill(),
    // which could replace the error string with that of the crash it causes.
    if (!process.waitForFinished(60000)) {
        run.error = QStringLiteral("%1 %2 did not end: %3")
                        .arg(program, arguments.join(QLatin1Char(' ')), process.errorString());
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        run.error = QStringLiteral("%1 %2 crashed").arg(program, arguments.join(QLatin1Char(' ')));
        return run;
    }
    run.ended = true;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.error = QString::fromUtf8(process.readAllStandardError());
    return run;
}

ProgramRun runTendrilo(const QStringList& arguments, const QProcessEnvironment& environment) {
    return runProgram(qEnvironmentVariable("TENDRILO_BINARY"), arguments, environment);
}

} // namespace tendrilo::test
