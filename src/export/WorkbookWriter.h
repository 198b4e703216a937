#pragma once

#include "export/Sheet.h"

#include <optional>

namespace tendrilo {

enum class WorkbookFormat { Xls, Xlsx };

// The format a file name asks for: .xlsx when it ends in ".xlsx" in any case, .xls otherwise.
WorkbookFormat workbookFormat(const QString& fileName);

// The name a workbook is saved under: the chosen name when it ends in ".xls" or ".xlsx" in any
// case, otherwise the chosen name with the extension of `format` appended.
QString workbookFileName(const QString& chosen, WorkbookFormat format = WorkbookFormat::Xls);

// Why a sheet of `rows` rows below its header cannot be written in `format`; nothing when it
// can. Needs only the count, so callers ask before they build the sheet.
std::optional<QString> rowCountProblem(qsizetype rows, WorkbookFormat format);

// Nothing when the writers can be loaded; otherwise the message for the user, that the export
// cannot be done on this computer, with the loader's reasons.
std::optional<QString> missingWriters();

// Writes `sheet` as a one-worksheet workbook in the format its name asks for (workbookFormat).
// The file appears at `path` only once it is complete: on failure the target is left as it
// was and no temporary file remains. Returns the message for the user on failure, nothing on
// success. `written`, when given, is told as the rows of an .xlsx workbook go out (a .xls
// workbook is short, and written at once).
std::optional<QString> writeWorkbook(const QString& path, const Sheet& sheet,
                                     const RowsWritten& written = {});

// The message for a file that could not be written: why in Chinese, then the system's text.
QString failureText(const QString& path, const WriteFailure& failure);

QString notInstalledText(); // "电脑未安装Office中的Excel，必须安装才能使用Excel导出数据功能!"

} // namespace tendrilo
