#include "common/DateTimeText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace tendrilo {

namespace {

// The long time format of some locales carries the zone ("t"); the list shows none.
QString longTimeFormatWithoutZone(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
}

} // namespace

QString dateFormat() {
    const QLocale locale;
    // English locales write the month first ("3/1/24"), which reads as another date to most
    // players outside the US; the numeric form is the same everywhere and as short.
    if (locale.language() == QLocale::English)
        return QStringLiteral("yyyy-MM-dd");
    return locale.dateFormat(QLocale::ShortFormat);
}

QString dateTimeText(const QDateTime& moment) {
    const QLocale locale;
    const QString date = locale.toString(moment.date(), dateFormat());
    if (moment.time() == QTime(0, 0))
        return date;
    const QString time = locale.language() == QLocale::English ? QStringLiteral("HH:mm:ss")
                                                               : longTimeFormatWithoutZone(locale);
    return date + QLatin1Char(' ') + locale.toString(moment.time(), time);
}

QString weekdayText(const QDateTime& moment) {
    return QLocale().toString(moment.date(), QStringLiteral("ddd"));
}

QDateTime localDateTime(const QDate& date, const QTime& time) {
    const QDateTime moment(date, time);
    if (moment.isValid() || !date.isValid() || !time.isValid())
        return moment;
    // The skip is the first change of the clock after the same time a day earlier.
    const QTimeZone::OffsetData skip =
        QTimeZone::systemTimeZone().nextTransition(QDateTime(date.addDays(-1), time));
    return skip.atUtc.toLocalTime();
}

std::optional<QDateTime> parseLocalDateTime(const QString& text) {
    // Exactly four digits for the year: Qt's own parser would also take a sign ("-0500") and
    // give a moment that no date picker, list row or export can show.
    static const QRegularExpression shape(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    const QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(trimmed.mid(11), QStringLiteral("HH:mm:ss"));
    // QDateTime reads an invalid time ("24:00:00") as midnight of the same day.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime parsed = localDateTime(date, time);
    if (!isShowableDateTime(parsed))
        return std::nullopt;
    return parsed;
}

QDateTime toWholeSeconds(const QDateTime& moment) {
    return moment.addMSecs(-moment.time().msec());
}

bool isShowableDateTime(const QDateTime& moment) {
    return moment.isValid() && moment.date() >= QDate(1, 1, 1) &&
           moment.date() <= QDate(9999, 12, 31);
}

} // namespace tendrilo
