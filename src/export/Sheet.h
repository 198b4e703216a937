#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstring>
#include <variant>

// What the workbook writers share with the writer module: header-only, since the module does
// not link the program's libraries.
namespace tendrilo {

// A local date-time as spreadsheets store it: days since 1899-12-30, the time of day as the
// fraction. Shown as "yyyy/m/d hh:mm:ss", or as "yyyy/m/d" when it has no time of day, the way
// the list shows the date-time as text.
struct SerialDate {
    double days = 0;
    bool withTime = true;

    friend bool operator==(const SerialDate&, const SerialDate&) = default;
};

inline constexpr char dateTimeNumberFormat[] = "yyyy/m/d hh:mm:ss";
inline constexpr char dateNumberFormat[] = "yyyy/m/d";

// A text (an empty text makes no cell), a number or a date-time.
using Cell = std::variant<QString, double, SerialDate>;

// One worksheet: the header in the first row, then one row per entry.
struct Sheet {
    QStringList header;
    QList<QList<Cell>> rows;
};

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
