#pragma once

#include "cli/Arguments.h"

#include <QTextStream>

namespace tendrilo {

class Clock;

namespace cli {

// What every command gets: its words as its parser read them, the output streams, the clock
// and the database file chosen with --database (empty: the default place).
struct Context {
    const Arguments& args;
    QTextStream& out;
    QTextStream& err;
    const Clock& clock;
    QString databasePath;
};

// Each returns the exit code; an Error thrown from one becomes exit code 2. They read
// every word before they open the database.
int runForecast(Context& context);
int runSteal(Context& context);
int runKinds(Context& context);
int runStages(Context& context);
int runList(Context& context);
int runFriends(Context& context);
int runExport(Context& context);

} // namespace cli
} // namespace tendrilo
