/*
 * Reads workbooks back through Python libraries, so that tests can compare what a file holds with
 * what they expect. Two embedded scripts, one for cells and one for column widths, are run by
 * runPython() and print JSON, which the functions below turn into Qt lists. In the cell script a
 * workbook that cannot be read becomes an error text under its own path, while a failure of the
 * whole process gives an empty result. Both cases only log a warning, so a test notices them by
 * comparing the rows or widths.
 */
#include "WorkbookReader.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace tendrilo::test {

namespace {

// Both readers produce the same cell texts, so one expectation serves either format. A whole
// number loses its fraction: -5.0 becomes "number:-5", while 2.5 becomes "number:2.5". Other cell
// types, such as booleans, raise an error that refuses the whole workbook. The .xls reader needs
// formatting_info, without which xlrd does not keep the formats looked up for dates.
const char* readerScript = R"(
import datetime, json, sys, xlrd, openpyxl

def number(value):
    return "number:%s" % (int(value) if value == int(value) else repr(value))

def date(moment, format):
    return "date:%s|%s" % (moment.strftime("%Y-%m-%d %H:%M:%S"), format)

def read_xls(path):
    book = xlrd.open_workbook(path, formatting_info=True)
    if book.nsheets != 1:
        raise ValueError("%d sheets" % book.nsheets)
    sheet = book.sheet_by_index(0)
    rows = []
    for r in range(sheet.nrows):
        row = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_TEXT:
                row.append(cell.value)
            elif cell.ctype == xlrd.XL_CELL_EMPTY:
                row.append("")
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                row.append(number(cell.value))
            elif cell.ctype == xlrd.XL_CELL_DATE:
                format = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
                row.append(date(xlrd.xldate.xldate_as_datetime(cell.value, book.datemode), format))
            else:
                raise ValueError("cell %d,%d has type %d" % (r, c, cell.ctype))
        rows.append(row)
    return rows

def read_xlsx(path):
    book = openpyxl.load_workbook(path)
    if len(book.worksheets) != 1:
        raise ValueError("%d sheets" % len(book.worksheets))
    rows = []
    for cells in book.worksheets[0].iter_rows():
        row = []
        for cell in cells:
            if cell.value is None:
                row.append("")
            elif cell.data_type == "s":
                row.append(cell.value)
            elif cell.data_type == "n":
                row.append(number(cell.value))
            elif cell.data_type == "d":
                row.append(date(cell.value, cell.number_format))
            else:
                raise ValueError("cell %s has type %s" % (cell.coordinate, cell.data_type))
        rows.append(row)
    return rows

out = {}
for path in sys.argv[1:]:
    try:
        out[path] = read_xlsx(path) if path.lower().endswith(".xlsx") else read_xls(path)
    except Exception as error:
        out[path] = "%s: %s" % (type(error).__name__, error)
sys.stdout.write(json.dumps(out))
)";

// xlrd gives widths in 1/256 of a character, so 2560 becomes 10. Columns count from 0 here, but
// get_column_letter() counts from 1. Nothing is caught: an error ends the script with a non-zero
// status, which runPython() reports.
const char* widthScript = R"(
import json, sys, xlrd, openpyxl
from openpyxl.utils import get_column_letter

path = sys.argv[1]
if path.lower().endswith(".xlsx"):
    sheet = openpyxl.load_workbook(path).worksheets[0]
    widths = [sheet.column_dimensions[get_column_letter(c + 1)].width or 0
              for c in range(sheet.max_column)]
else:
    sheet = xlrd.open_workbook(path, formatting_info=True).sheet_by_index(0)
    widths = [sheet.colinfo_map[c].width / 256 if c in sheet.colinfo_map else 0
              for c in range(sheet.ncols)]
sys.stdout.write(json.dumps(widths))
)";

// With -c, the arguments reach the script as sys.argv[1:].
QJsonDocument runPython(const char* script, const QStringList& arguments) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + arguments);
    // waitForFinished() is false both when Python cannot start and when five minutes run out. The
    // null document returned then yields an empty object or array to the callers.
    if (!python.waitForFinished(300000) || python.exitCode() != 0) {
        qWarning() << "reader failed:" << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

} // namespace

// The keys are the paths exactly as given, so look a result up with the same string.
QJsonObject readWorkbooks(const QStringList& paths) {
    return runPython(readerScript, paths).object();
}

QList<QStringList> rowsOf(const QJsonValue& sheet) {
    // A refused workbook is a string here, and one absent from the answer is undefined. toArray()
    // is empty for both, so the loop adds no rows.
    if (!sheet.isArray())
        qWarning() << "reader refused the workbook:" << sheet.toString();
    QList<QStringList> rows;
    for (const QJsonValue& row : sheet.toArray())
        rows.append(row.toVariant().toStringList());
    return rows;
}

QList<QStringList> readWorkbook(const QString& path) {
    return rowsOf(readWorkbooks(QStringList{path}).value(path));
}

QList<double> readColumnWidths(const QString& path) {
    QList<double> widths;
    for (const QJsonValue& width : runPython(widthScript, QStringList{path}).array())
        widths.append(width.toDouble());
    return widths;
}

} // namespace tendrilo::test
