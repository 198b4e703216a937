#pragma once

#include "store/Database.h"

#include <QDateTime>

#include <vector>

namespace tendrilo {

// The ripenings of the steal order list that lie after `armedAt`. The rows pass through the
// scratch table `linshi`, in one transaction that leaves it empty again, so the list's own
// rebuilds always find it empty. Throws DbError.
std::vector<QDateTime> ripeningsAhead(const Database& database, const QDateTime& armedAt);

} // namespace tendrilo
