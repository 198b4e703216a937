#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace tendrilo::test {

// Reads every given workbook in one process (it is slow to start): a .xlsx with Debian's
// python3-openpyxl, anything else with python3-xlrd. Per path: an array of rows of cells, or
// an error text when the file is not one sheet. A text cell is its text, a number cell
// "number:" and the number ("number:-5"), a date cell "date:", the date-time and its number
// format ("date:2024-03-02 09:15:30|yyyy/m/d hh:mm:ss"), an empty cell "".
QJsonObject readWorkbooks(const QStringList& paths);

// The rows of cells of one workbook in readWorkbooks()'s answer; empty, with a warning, when the
// reader refused it.
QList<QStringList> rowsOf(const QJsonValue& sheet);

// The rows of cells of one workbook; empty, with a warning, when the reader refused it.
QList<QStringList> readWorkbook(const QString& path);

// The width the workbook gives each column of its sheet, from the first, in the widths of a
// digit (xlrd's COLINFO, openpyxl's column dimensions); 0 for a column it leaves at the
// default. Empty, with a warning, when the reader refused it.
QList<double> readColumnWidths(const QString& path);

} // namespace tendrilo::test
