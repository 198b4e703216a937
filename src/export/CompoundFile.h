#pragma once

#include <QByteArray>
#include <QString>

// The part of the workbook writer that uses libgsf, in the module tendrilo_xls: libgsf brings
// GIO and its dependencies along, which took about as long to load as the rest of the
// program's start-up, for a feature most runs never use.
//
// Writes an OLE2 compound file holding `workbook` as its one stream, "Workbook", through
// `descriptor`, an open file, straight to the file (libgsf's memory output grows in fixed
// steps, which makes a large workbook quadratic). Returns false with the reason on failure.
extern "C" bool tendrilo_writeCompoundFile(int descriptor, const QByteArray& workbook,
                                           QString& reason);

namespace tendrilo {
using WriteCompoundFile = decltype(&tendrilo_writeCompoundFile);
} // namespace tendrilo
