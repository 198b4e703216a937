#include "cli/CommandLine.h"
#include "common/Clock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace {

// Every text of the program is Chinese; dates and weekday names follow suit unless the user's
// own locale is already a Chinese one.
void chooseLocale()
{
    if (QLocale::system().language() != QLocale::Chinese)
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const tendrilo::cli::GlobalOptions options = tendrilo::cli::parseGlobalOptions(arguments);

    QCoreApplication app(argc, argv);
    chooseLocale();
    if (!options.command.isEmpty()) {
        const tendrilo::SystemClock clock;
        return tendrilo::cli::runCommand(options, clock);
    }
    QTextStream(stdout) << tendrilo::cli::usage();
    return 0;
}
