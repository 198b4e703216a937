#include "cli/CommandLine.h"

#include "cli/Commands.h"

#include <QTextStream>

#include <cstdio>

namespace tendrilo::cli {

namespace {

using Runner = int (*)(Context&);

int runHelp(Context& context) {
    context.args.expectEnd(usage());
    context.out << usage();
    return 0;
}

struct Command {
    const char* name;
    Runner run;
};

constexpr Command commands[] = {
    {"forecast", runForecast}, {"steal", runSteal},   {"list", runList},
    {"friends", runFriends},   {"export", runExport}, {"help", runHelp},
};

} // namespace

bool isCommand(const QString& word) {
    for (const Command& command : commands) {
        if (word == QLatin1String(command.name))
            return true;
    }
    return false;
}

QString usage() {
    return QStringLiteral(
        "用法：tendrilo [--database FILE] COMMAND …\n"
        "  tendrilo forecast [--pasture] KIND [--at WHEN]\n"
        "  tendrilo steal KIND [--season N] [--stage P] --hours H --minutes M [--tag TAG] "
        "[--add] [--at WHEN]\n"
        "  tendrilo list [--refresh | --prune] [--at WHEN]\n"
        "  tendrilo list --delete ID | --clear\n"
        "  tendrilo friends [--add TAG | --delete ID | --clear]\n"
        "  tendrilo export FILE\n"
        "  tendrilo --help\n"
        "WHEN: \"YYYY-MM-DD HH:MM:SS\"（本地时间）\n"
        "不带 COMMAND 时打开窗口。\n");
}

GlobalOptions parseGlobalOptions(const QStringList& arguments) {
    GlobalOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (word == QLatin1String("--database") && i + 1 < arguments.size()) {
            options.databasePath = arguments.at(++i);
        } else if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            options.command = QStringList{QStringLiteral("help")};
            break;
        } else if (isCommand(word)) {
            options.command = arguments.mid(i);
            break;
        }
    }
    return options;
}

int runCommand(const GlobalOptions& options, const Clock& clock) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString name = options.command.value(0);
    for (const Command& command : commands) {
        if (name != QLatin1String(command.name))
            continue;
        Arguments args(options.command.mid(1));
        Context context{args, out, err, clock, options.databasePath};
        try {
            return command.run(context);
        } catch (const Error& error) {
            out.flush();
            err << error.message() << Qt::endl;
            return 2;
        }
    }
    err << usage();
    return 2;
}

} // namespace tendrilo::cli
