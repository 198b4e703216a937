#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <variant>

// What the workbook writers share with the writer module: header-only, since the module does
// not link the program's libraries.
namespace tendrilo {

// A local date-time as spreadsheets store it: days since 1899-12-30, the time of day as the
// fraction. Shown in the sheet's number formats, as "yyyy/m/d hh:mm:ss" or "yyyy/m/d" (when it
// has no time of day) unless the sheet names others.
struct SerialDate {
    double days = 0;
    bool withTime = true;

    friend bool operator==(const SerialDate&, const SerialDate&) = default;
};

inline constexpr char dateTimeNumberFormat[] = "yyyy/m/d hh:mm:ss";
inline constexpr char dateNumberFormat[] = "yyyy/m/d";

// A text (an empty text makes no cell), a number or a date-time.
using Cell = std::variant<QString, double, SerialDate>;

// One worksheet: the header in the first row, then one row per entry; the number formats of
// its date-times with and without a time of day.
struct Sheet {
    QStringList header;
    QList<QList<Cell>> rows;
    QByteArray dateTimeFormat = dateTimeNumberFormat;
    QByteArray dateFormat = dateNumberFormat;
};

// Told, now and then while a long sheet is written, how many of its rows below the header are
// written so far.
using RowsWritten = std::function<void(qsizetype rows)>;

// The width of each column, in the widths of a digit that spreadsheets measure columns in, that
// shows its widest cell whole: a date-time too narrow for it shows as "###". Chinese characters
// take two digits' width; a blank digit's width is kept on either side. Never narrower than a
// spreadsheet's own columns, never wider than the widest one it allows.
inline QList<double> columnWidths(const Sheet& sheet) {
    constexpr double defaultWidth = 8.43;
    constexpr double widest = 255;
    const auto textWidth = [](const QString& text) {
        qsizetype width = 0;
        for (const QChar ch : text)
            width += ch.unicode() >= 0x2E80 ? 2 : 1; // CJK and full-width forms onwards
        return width;
    };
    const auto cellWidth = [&](const Cell& cell) -> qsizetype {
        if (const auto* text = std::get_if<QString>(&cell))
            return textWidth(*text);
        if (const auto* number = std::get_if<double>(&cell))
            return *number == std::trunc(*number) ? QString::number(qint64(*number)).size()
                                                  : QString::number(*number, 'g', 15).size();
        // "2024/12/31 23:59:59" at most, "2024/12/31" without the time.
        return std::get<SerialDate>(cell).withTime ? 19 : 10;
    };
    QList<qsizetype> chars;
    for (const QString& title : sheet.header)
        chars.append(textWidth(title));
    for (const QList<Cell>& row : sheet.rows) {
        if (chars.size() < row.size())
            chars.resize(row.size());
        for (qsizetype column = 0; column < row.size(); ++column)
            chars[column] = std::max(chars[column], cellWidth(row.at(column)));
    }
    QList<double> widths;
    for (const qsizetype width : std::as_const(chars))
        widths.append(std::clamp(double(width + 2), defaultWidth, widest));
    return widths;
}

// Why a file could not be written: the system's error number (0 when there is none) and the
// text that came with it.
struct WriteFailure {
    int error = 0;
    QString text;
};

// The system's error number with the C library's own text for it, in the user's language (Qt's
// texts for some numbers are English whatever the locale).
inline WriteFailure systemFailure(int error) {
    return {error, QString::fromLocal8Bit(std::strerror(error))};
}

} // namespace tendrilo
