#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tendrilo {

// The format of a date as the program writes it: the locale's short one, in English
// "yyyy-MM-dd". Date pickers show dates in it too.
QString dateFormat();

// The date, a blank and the locale's long time without its time-zone part (English:
// "2024-03-01 09:15:30"); at local midnight the date alone. Uses QLocale(), so the program and
// tests choose the locale with QLocale::setDefault.
QString dateTimeText(const QDateTime& moment);

// The locale's short day name of the moment's date (zh_CN: 周六).
QString weekdayText(const QDateTime& moment);

// The local date-time of a date and a time of day. A time that the local clock skips (the
// hour a daylight-saving change leaves out) is taken as the first moment after the skip.
QDateTime localDateTime(const QDate& date, const QTime& time);

// Parses "YYYY-MM-DD HH:MM:SS" in local time, as the command line's --at takes it: a year of
// four digits, 0001 to 9999, and a date and time that exist on the calendar; a time the clock
// skips as localDateTime() takes it.
std::optional<QDateTime> parseLocalDateTime(const QString& text);

// The same moment with its milliseconds dropped (seconds kept).
QDateTime toWholeSeconds(const QDateTime& moment);

// Whether the date-time text can show the moment: years 1 to 9999, as the date pickers and
// the steal order list take them.
bool isShowableDateTime(const QDateTime& moment);

} // namespace tendrilo
