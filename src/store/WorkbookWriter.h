#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tendrilo {

// One worksheet of text cells: the header in the first row, then one row per entry.
struct Sheet {
    QStringList header;
    QList<QStringList> rows;
};

// The name a workbook is saved under: the chosen name with ".xls" appended, unless it already
// ends in ".xls" in any case.
QString workbookFileName(const QString& chosen);

// Writes `sheet` as a one-worksheet .xls workbook (BIFF8 inside an OLE2 compound file). The
// file appears at `path` only once it is complete: on failure the target is left as it was
// and no temporary file remains. A `path` that names a device, a named pipe or a folder (also
// through a symbolic link) is refused before anything is written. Returns the reason for the
// user on failure, nothing on success.
std::optional<QString> writeWorkbook(const QString& path, const Sheet& sheet);

} // namespace tendrilo
