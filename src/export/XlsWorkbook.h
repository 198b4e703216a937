#pragma once

#include "export/Sheet.h"

#include <QByteArray>

namespace tendrilo {

// `sheet` as the Workbook stream of a one-worksheet .xls (BIFF8) file: texts through the
// shared string table, numbers as RK or NUMBER cells, date-times as numbers with a date
// format. The sheet must fit a .xls worksheet (see writeWorkbook).
QByteArray xlsWorkbookStream(const Sheet& sheet);

} // namespace tendrilo
