#pragma once

#include "cli/Commands.h"
#include "store/Database.h"

#include <QDateTime>

namespace tendrilo::cli {

// Runs `work` on the database chosen with --database, or the default one.
template <typename Work> int withDatabase(const Context& context, Work&& work) {
    const QString path =
        context.databasePath.isEmpty() ? Database::defaultPath() : context.databasePath;
    Database database(path);
    if (!database.isOpen())
        throw Error(database.openError());
    return work(database);
}

// Stores a steal-time result in the steal order list under `tag` and prints the notice;
// throws Error on a database failure.
void addStealResultToList(Context& context, const QString& tag, const QString& kind,
                          const QDateTime& ripening);

} // namespace tendrilo::cli
