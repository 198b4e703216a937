#include "store/ListExport.h"

#include "common/DateTimeText.h"
#include "growth/KindNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace tendrilo {

namespace {

// Spreadsheets count days from 1899-12-30 but take 1900 for a leap year, so their days
// before March 1900 are one off: such a date-time stays text.
const qint64 serialEpoch = QDate(1899, 12, 30).toJulianDay();
const qint64 firstExactDay = QDate(1900, 3, 1).toJulianDay();
constexpr double msecsPerDay = 24 * 60 * 60 * 1000;

// A ripening SQLite could not read goes out as the text it was stored as.
Cell ripeningCell(const ListRow& row) {
    if (!row.tqtime.isValid())
        return row.storedText;
    const QDate date = row.tqtime.date();
    const QTime time = row.tqtime.time();
    if (date.toJulianDay() < firstExactDay)
        return dateTimeText(row.tqtime);
    return SerialDate{double(date.toJulianDay() - serialEpoch) +
                          time.msecsSinceStartOfDay() / msecsPerDay,
                      time != QTime(0, 0)};
}

// The store's column names head the sheet, as they always have; in another language the reader
// gets words for them.
const std::array<const char*, 5> columnHeads = {
    QT_TRANSLATE_NOOP("ListExport", "id"), QT_TRANSLATE_NOOP("ListExport", "playerid"),
    QT_TRANSLATE_NOOP("ListExport", "gsname"), QT_TRANSLATE_NOOP("ListExport", "tqtime"),
    QT_TRANSLATE_NOOP("ListExport", "alltime")};

// The header and the formats, no rows yet.
Sheet emptySheet() {
    Sheet sheet;
    for (const char* head : columnHeads)
        sheet.header.append(QCoreApplication::translate("ListExport", head));
    // The list's date format in the spreadsheets' letters, which are Qt's in lower case
    // ("yyyy/M/d" is "yyyy/m/d", "yyyy-MM-dd" is "yyyy-mm-dd").
    sheet.dateFormat = dateFormat().toLower().toUtf8();
    sheet.dateTimeFormat = sheet.dateFormat + " hh:mm:ss";
    return sheet;
}

void appendRow(Sheet& sheet, const ListRow& row) {
    sheet.rows.append({double(row.id), tagDisplayName(row.playerid), kindDisplayName(row.gsname),
                       ripeningCell(row), double(row.alltime)});
}

} // namespace

Sheet listSheet(const std::vector<ListRow>& rows) {
    Sheet sheet = emptySheet();
    sheet.rows.reserve(qsizetype(rows.size()));
    for (const ListRow& row : rows)
        appendRow(sheet, row);
    return sheet;
}

std::optional<QString> exportList(const QString& fileName, const std::vector<ListRow>& rows) {
    if (std::optional<QString> problem =
            rowCountProblem(qsizetype(rows.size()), workbookFormat(fileName)))
        return problem;
    return writeWorkbook(fileName, listSheet(rows));
}

std::optional<QString> exportList(const QString& fileName, const StealList& list,
                                  const std::vector<qint64>& ids, const Progress& progress) {
    const WorkbookFormat format = workbookFormat(fileName);
    if (std::optional<QString> problem = rowCountProblem(qsizetype(ids.size()), format))
        return problem;
    // Reading the rows and making the sheet of them is about three quarters of the work for a
    // .xls file; for an .xlsx file a third, writing the rows another third, and compressing
    // them the rest.
    const qsizetype readShare = format == WorkbookFormat::Xlsx ? 30 : 75;
    constexpr qsizetype rowsShare = 33;
    constexpr std::size_t chunkRows = 4096;
    ProgressSteps steps(progress);
    Sheet sheet = emptySheet();
    sheet.rows.reserve(qsizetype(ids.size()));
    for (std::size_t first = 0; first < ids.size(); first += chunkRows) {
        const auto end = ids.begin() + qsizetype(std::min(first + chunkRows, ids.size()));
        for (const std::optional<ListRow>& row :
             list.rowsWithIds(std::vector<qint64>(ids.begin() + qsizetype(first), end)))
            if (row)
                appendRow(sheet, *row);
        steps.reach(int(readShare * (end - ids.begin()) / qsizetype(ids.size())));
    }
    const qsizetype rows = sheet.rows.size();
    std::optional<QString> failure = writeWorkbook(fileName, sheet, [&](qsizetype written) {
        steps.reach(int(readShare + rowsShare * written / rows));
    });
    steps.reach(100);
    return failure;
}

QString exportedMessage(qsizetype rows) {
    // The Chinese leaves the count out; other languages may say it.
    return QCoreApplication::translate("ListExport", "数据成功导出到Excel文件中!", nullptr,
                                       int(rows));
}

QString nothingToExportText() {
    return QCoreApplication::translate("ListExport", "没有数据，无法导出");
}

} // namespace tendrilo
