/*
 * Turns list rows into a sheet and passes it to the workbook writer. The two message texts are
 * fixed and bypass translation, so they stay Chinese in either language.
 */
#include "export/ListExport.h"

#include "common/DateTimeText.h"

namespace tendrilo {

Sheet listSheet(const std::vector<ListRow>& rows) {
    Sheet sheet;
    sheet.header = {QStringLiteral("id"), QStringLiteral("playerid"), QStringLiteral("gsname"),
                    QStringLiteral("tqtime"), QStringLiteral("alltime")};
    sheet.rows.reserve(qsizetype(rows.size()));
    for (const ListRow& row : rows) {
        // The cells must keep the header's order. Numbers are turned into text, so the sheet gets
        // no numeric cells.
        sheet.rows.append({QString::number(row.id), row.playerid, row.gsname,
                           dateTimeText(row.tqtime), QString::number(row.alltime)});
    }
    return sheet;
}

std::optional<QString> exportList(const QString& chosen, const std::vector<ListRow>& rows) {
    return writeWorkbook(workbookFileName(chosen), listSheet(rows));
}

QString exportedMessage() {
    return QStringLiteral("数据成功导出到Excel文件中!");
}

QString nothingToExportText() {
    return QStringLiteral("没有数据，无法导出");
}

} // namespace tendrilo
