#pragma once

#include "export/WorkbookWriter.h"
#include "store/StealList.h"

#include <optional>
#include <vector>

namespace tendrilo {

// The list as a sheet: the store's column names (in English, words for them), then one row
// per list row in the given order: `id` and `alltime` as numbers, `playerid` and `gsname` as
// the texts the list shows (the kind in the current language), `tqtime` as a date-time shown
// like its text in the list (a ripening SQLite could not read: its stored text).
Sheet listSheet(const std::vector<ListRow>& rows);

// Writes `rows` to the workbook `fileName` (see workbookFileName), in the format the name asks
// for. A list longer than that format holds is refused before anything is built. Returns the
// message for the user on failure.
std::optional<QString> exportList(const QString& fileName, const std::vector<ListRow>& rows);
// The same for the rows of `list` with these ids, in this order, read a part at a time, a row
// that no longer exists left out; `progress` is told how far it has come. Throws Error when the
// rows cannot be read.
std::optional<QString> exportList(const QString& fileName, const StealList& list,
                                  const std::vector<qint64>& ids, const Progress& progress = {});

// "数据成功导出到Excel文件中!" after `rows` rows were written.
QString exportedMessage(qsizetype rows);
QString nothingToExportText(); // "没有数据，无法导出"

} // namespace tendrilo
