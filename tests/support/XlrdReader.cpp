/*
 * Reads text-only workbooks through a Python script built on xlrd. The list overload runs the
 * script once for all paths and returns its JSON answer, and the single-path overload calls it and
 * unpacks the rows. Failures are logged and give empty results instead of stopping the test.
 */
#include "XlrdReader.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace tendrilo::test {

namespace {

// Each path has its own try, so one bad workbook leaves the results of the others intact. A single
// number or date cell is enough to refuse a workbook.
const char* xlrdScript = R"(
import json, sys, xlrd
out = {}
for path in sys.argv[1:]:
    try:
        book = xlrd.open_workbook(path)
        if book.nsheets != 1:
            raise ValueError("%d sheets" % book.nsheets)
        sheet = book.sheet_by_index(0)
        rows = []
        for r in range(sheet.nrows):
            row = []
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype not in (xlrd.XL_CELL_TEXT, xlrd.XL_CELL_EMPTY):
                    raise ValueError("cell %d,%d has type %d" % (r, c, cell.ctype))
                row.append(cell.value)
            rows.append(row)
        out[path] = rows
    except Exception as error:
        out[path] = "%s: %s" % (type(error).__name__, error)
sys.stdout.write(json.dumps(out))
)";

} // namespace

QJsonObject readWithXlrd(const QStringList& paths) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral("-c"), QString::fromUtf8(xlrdScript)} + paths);
    // Covers a failed start, a run beyond two minutes and a script error. The answer then has no
    // entry for any path.
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        qWarning() << "xlrd failed:" << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QList<QStringList> readWithXlrd(const QString& path) {
    // The braces make a list and so select the other overload; a bare path would call this
    // function again.
    const QJsonValue sheet = readWithXlrd(QStringList{path}).value(path);
    if (!sheet.isArray())
        qWarning() << "xlrd refused" << path << sheet.toString();
    QList<QStringList> rows;
    for (const QJsonValue& row : sheet.toArray())
        rows.append(row.toVariant().toStringList());
    return rows;
}

} // namespace tendrilo::test
