#pragma once

#include "cli/Commands.h"

#include <QDateTime>

namespace tendrilo::cli {

// Stores a steal-time result in the steal order list under `tag` and prints the notice;
// a database failure becomes a CommandError with its text.
void addStealResultToList(Context& context, const QString& tag, const QString& kind,
                          const QDateTime& ripening);

} // namespace tendrilo::cli
