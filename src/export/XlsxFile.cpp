#include "export/WriterModule.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <optional>

namespace {

using tendrilo::Cell;
using tendrilo::SerialDate;
using tendrilo::Sheet;
using tendrilo::WriteFailure;

// Called right after the failing call, with errno cleared before it: the system's reason where
// there is one, the library's otherwise.
WriteFailure libraryError(lxw_error error) {
    const int systemError = errno;
    if (systemError)
        return tendrilo::systemFailure(systemError);
    return {0, QString::fromUtf8(lxw_strerror(error))};
}

// Rows between two reports of how many are written.
constexpr qsizetype reportedRows = 4096;

std::optional<WriteFailure> writeXlsx(int descriptor, const Sheet& sheet,
                                      const tendrilo::RowsWritten& written) {
    // libxlsxwriter opens the file by name when it closes the workbook; the descriptor's name
    // keeps the caller's temporary file, its permissions and its rename.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(descriptor);
    // Rows go to a temporary file as they are written, with strings inline: a long list
    // neither builds a tree in memory nor a table of shared strings.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    if (!workbook)
        return tendrilo::systemFailure(errno);
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* dateTime = workbook_add_format(workbook);
    format_set_num_format(dateTime, sheet.dateTimeFormat.constData());
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, sheet.dateFormat.constData());

    lxw_error error = LXW_NO_ERROR;
    errno = 0;
    const QList<double> widths = tendrilo::columnWidths(sheet);
    for (lxw_col_t column = 0; column < lxw_col_t(widths.size()) && !error; ++column)
        error = worksheet_set_column(worksheet, column, column, widths.at(column), nullptr);
    const auto write = [&](lxw_row_t row, lxw_col_t column, const Cell& cell) {
        if (const auto* text = std::get_if<QString>(&cell)) {
            if (!text->isEmpty())
                error = worksheet_write_string(worksheet, row, column, text->toUtf8().constData(),
                                               nullptr);
        } else if (const auto* number = std::get_if<double>(&cell)) {
            error = worksheet_write_number(worksheet, row, column, *number, nullptr);
        } else {
            const SerialDate& serial = std::get<SerialDate>(cell);
            error = worksheet_write_number(worksheet, row, column, serial.days,
                                           serial.withTime ? dateTime : date);
        }
    };
    for (lxw_col_t column = 0; column < lxw_col_t(sheet.header.size()); ++column)
        write(0, column, sheet.header.at(column));
    for (qsizetype row = 0; row < sheet.rows.size() && !error; ++row) {
        const QList<Cell>& cells = sheet.rows.at(row);
        for (qsizetype column = 0; column < cells.size() && !error; ++column)
            write(lxw_row_t(row + 1), lxw_col_t(column), cells.at(column));
        if (written && (row + 1) % reportedRows == 0)
            written(row + 1);
    }
    if (error) {
        const WriteFailure failure = libraryError(error);
        workbook_close(workbook);
        return failure;
    }
    errno = 0;
    if (const lxw_error closing = workbook_close(workbook))
        return libraryError(closing);
    return std::nullopt;
}

} // namespace

extern "C" Q_DECL_EXPORT bool tendrilo_writeXlsx(int descriptor, const Sheet& sheet,
                                                 const tendrilo::RowsWritten& written,
                                                 WriteFailure& failure) {
    return tendrilo::succeeded(writeXlsx(descriptor, sheet, written), failure);
}
