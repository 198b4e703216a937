#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace tendrilo {

// The format of a date as the program writes it: the locale's short one, in English
// "yyyy-MM-dd". Date pickers show dates in it too.
QString dateFormat();

// The format of a time of day as the program writes it: the locale's long one without its
// time-zone part, in English "HH:mm:ss".
QString timeFormat();

// The date, a blank and the time (English: "2024-03-01 09:15:30"); at local midnight the date
// alone. Uses QLocale(), so the program and tests choose the locale with QLocale::setDefault.
QString dateTimeText(const QDateTime& moment);

// Writes dateTimeText() of many moments: the locale and its formats are read once, and formats
// made of numeric fields only, in a locale with ASCII digits (Chinese and English among them),
// are written field by field, without QLocale's work for each text.
class DateTimeFormatter {
public:
    DateTimeFormatter();
    QString text(const QDateTime& moment) const;

private:
    // One field ('y', 'M', 'd', 'H', 'm', 's' with its number of letters) or a literal text.
    struct Piece {
        char16_t field = 0;
        int width = 0;
        QString literal;
    };
    static std::optional<std::vector<Piece>> plainPieces(const QString& format);
    static void append(QString& text, const std::vector<Piece>& pieces, const QDate& date,
                       const QTime& time);

    QLocale m_locale;
    QString m_dateFormat;
    QString m_timeFormat;
    std::optional<std::vector<Piece>> m_datePieces;
    std::optional<std::vector<Piece>> m_timePieces;
};

// The moment's time of day when it falls on the date of `now` (both as given, local time for
// the user), else its date-time text: what a time later today needs and a later day's lacks.
QString timeOrDateTimeText(const QDateTime& moment, const QDateTime& now);

// How a duration is written: with the units' short names ("2小时5分", "2 h 5 min"), or in words
// ("2小时5分钟", "2 hours 5 minutes") where it is read as a sentence.
enum class DurationStyle { Short, Words };
// The smallest unit a duration is written in.
enum class DurationUnit { Minute, Second };

// The duration's days, hours, minutes and (down to `smallest`) seconds that are not zero,
// largest first: "1天3小时5秒"; a duration under the smallest unit reads "0分" or "0秒". Every
// part is taken towards zero from a count of `seconds` that is not negative.
QString durationText(qint64 seconds, DurationStyle style,
                     DurationUnit smallest = DurationUnit::Second);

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
