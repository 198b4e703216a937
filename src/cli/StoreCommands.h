#pragma once

#include "cli/Commands.h"
#include "store/Database.h"

#include <QDateTime>

namespace tendrilo::cli {

// Runs `work` on the database chosen with --database, or the default one; database failures
// reach the user as command errors (stderr, exit code 2).
template <typename Work> int withDatabase(const Context& context, Work&& work) {
    const QString path =
        context.databasePath.isEmpty() ? Database::defaultPath() : context.databasePath;
    try {
        const Database database(path);
        if (!database.isOpen())
            throw CommandError(database.openError());
        return work(database);
    } catch (const DbError& error) {
        throw CommandError(error.message());
    }
}

// Stores a steal-time result in the steal order list under `tag` and prints the notice;
// a database failure becomes a CommandError with its text.
void addStealResultToList(Context& context, const QString& tag, const QString& kind,
                          const QDateTime& ripening);

} // namespace tendrilo::cli
