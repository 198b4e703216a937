#pragma once

#include "export/WorkbookWriter.h"
#include "store/StealList.h"

#include <optional>
#include <vector>

namespace tendrilo {

// The list as a sheet: the store's column names, then one row per list row in the given
// order, each field as text (`tqtime` as date-time text).
Sheet listSheet(const std::vector<ListRow>& rows);

// Writes `rows` to the workbook named by workbookFileName(chosen). Returns the reason on
// failure.
std::optional<QString> exportList(const QString& chosen, const std::vector<ListRow>& rows);

QString exportedMessage();     // "数据成功导出到Excel文件中!"
QString nothingToExportText(); // "没有数据，无法导出"

} // namespace tendrilo
