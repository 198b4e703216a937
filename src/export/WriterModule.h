#pragma once

#include "export/Sheet.h"

#include <QByteArray>

#include <optional>

// The parts of the workbook writers that use libgsf and libxlsxwriter, in the module
// tendrilo_export: libgsf brings GIO and its dependencies along, which took about as long to
// load as the rest of the program's start-up, for a feature most runs never use.
//
// Both write through `descriptor`, an open, empty file, and return false with the reason on
// failure.

// An OLE2 compound file holding `workbook` as its one stream, "Workbook", written straight to
// the file (libgsf's memory output grows in fixed steps, which makes a large workbook
// quadratic).
extern "C" bool tendrilo_writeCompoundFile(int descriptor, const QByteArray& workbook,
                                           tendrilo::WriteFailure& failure);

// `sheet` as the one worksheet of an .xlsx workbook; `written` (may be empty) is told as its rows
// go out, before the file is compressed, which takes about as long again.
extern "C" bool tendrilo_writeXlsx(int descriptor, const tendrilo::Sheet& sheet,
                                   const tendrilo::RowsWritten& written,
                                   tendrilo::WriteFailure& failure);

namespace tendrilo {

// For the module's functions: true when there is no problem, otherwise false with the problem
// in `failure`.
inline bool succeeded(const std::optional<WriteFailure>& problem, WriteFailure& failure) {
    if (problem)
        failure = *problem;
    return !problem;
}

using WriteCompoundFile = decltype(&tendrilo_writeCompoundFile);
using WriteXlsx = decltype(&tendrilo_writeXlsx);
} // namespace tendrilo
